/*
 * Drives the fade from Update, with m_step as both clock and opacity and m_isOn as the direction.
 * Black takes about one second to reach, and is then held until the interstitial's closed callback
 * has run the pending action and turned the direction round.
 */
#include "game/Other/C_Fader.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Mananger/C_Sound.h"
#include "game/Mananger/TambroCalls.h"
#include "game/Other/GameLog.h"
#include "game/UI/C_UI.h"

void C_Fader::Awake() { Register(this); }

void C_Fader::SetAlpha(float a) {
  if (m_spRen) m_spRen->color = {0.0f, 0.0f, 0.0f, a};
}

void C_Fader::f_Init() {
  SetAlpha(0.0f);
  gameObject().SetActive(false);
}

void C_Fader::f_Show(f_ActivWorkFader _onFaderShow) {
  mf_activWorkFader = std::move(_onFaderShow);
  m_step = 0.0f;
  m_isOn = true;
  m_waitInter = false;
  m_interShown = false;
  gameObject().SetActive(true);
}

void C_Fader::Update() {
  float dt = eng::Time::deltaTime();
  if (m_isOn) {
    if (m_step < 1.0f) {
      m_step += dt;
      // The last step can pass 1, for example 0.99 + 0.02 = 1.01; ReachedBlack then sets exactly 1
      // on a later frame.
      SetAlpha(m_step);
    } else if (mf_activWorkFader && !m_waitInter) {
      ReachedBlack();
    }
    return;
  }
  if (m_step > 0.0f) {
    m_step -= dt;
    SetAlpha(m_step);
    return;
  }
  SetAlpha(0.0f);
  gameObject().SetActive(false);
  eng::EventTrace::Emit("fade", {{"state", "clear"}});
}

void C_Fader::ReachedBlack() {
  SetAlpha(1.0f);
  C_UI::f_InitButtons();
  if (C_Sound::_get) C_Sound::_get->f_StopSound();
  GameLog("----------- Inter -----------");
  eng::EventTrace::Emit("fade", {{"state", "black"}});
  // Held black from here until the SDK answers. The pending action stays set
  // until then, so the flag keeps the next frames from asking again.
  m_waitInter = true;
  // Without an ads facade the closed callback runs inside this call and clears m_waitInter, so
  // setting the flag afterwards would leave it stuck.
  TambroCalls::InterstitialShow([this](bool b) { OnInterstitialBeforeShowing(b); },
                                [this](EAdUnitStatus::E s) { OnInterstitialClosed(s); });
}

void C_Fader::OnInterstitialBeforeShowing(bool _isBeforeShowing) {
  enabled = !_isBeforeShowing;
  // Stays true through the later false call, because f_DoneFader reads it after the interstitial
  // has gone.
  m_interShown = m_interShown || _isBeforeShowing;
  if (_isBeforeShowing) return C_Sound::PauseMusic();
  if (C_Sound::_get) C_Sound::_get->SetPauseOff();
}

void C_Fader::OnInterstitialClosed(EAdUnitStatus::E) {
  m_waitInter = false;
  f_ActivWorkFader action = std::move(mf_activWorkFader);
  mf_activWorkFader = nullptr;
  // Runs while the screen is still black, so the change of level is not seen; only then does the
  // fade turn back.
  if (action) action();
  m_isOn = false;
}
