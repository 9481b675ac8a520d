/*
 * Runs the game scene from start-up through each switch of level. Start-up goes from Awake through
 * the SDK's ready callback to f_Init and level 0. A later switch closes the current level, waits,
 * and lets C_Fader call f_DoneFader at full black. There the levels are reset and a_usedLevel is
 * opened, so a_usedLevel must already name the new level by then.
 */
#include "game/Mananger/C_GameMananger.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Character/C_CharacterController.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Game/C_Particle.h"
#include "game/Mananger/C_Sound.h"
#include "game/Mananger/TambroCalls.h"
#include "game/Other/A_Level.h"
#include "game/Other/C_Fader.h"
#include "game/UI/C_TouchController.h"
#include "game/UI/C_UI.h"

void C_GameMananger::Awake() {
  if (Register(this)) TambroCalls::FirebaseInit();
  TambroCalls::IsTambro([this] { OnTambroCreate(); });
}

void C_GameMananger::OnTambroCreate() {
  // The first level opens behind the SDK fader while it clears; the banner waits for it.
  m_sdkFading = true;
  // With no SDK fader the callback runs inside this call, so the flag has to be raised before it.
  TambroCalls::StartingFrom50([] {
    // Going through _get instead of a captured this lets the banner still show when no controller
    // is registered.
    if (_get) _get->m_sdkFading = false;
    TambroCalls::BannerShow();
  });
  f_Init();
  f_ChoiseGame(0);
}

void C_GameMananger::f_Init() {
  if (c_sound) c_sound->f_Init();
  if (c_ui) c_ui->f_Init();
  if (c_character) c_character->f_Init();
  if (c_characterGame) c_characterGame->f_Init();
  if (C_Fader::_get) C_Fader::_get->f_Init();
  f_InitLevel();
}

void C_GameMananger::f_ChoiseGame(int _id) {
  if (_id < 0 || _id >= static_cast<int>(a_level.size()) || !a_level[_id]) {
    eng::Log::Error("game: no level " + std::to_string(_id));
    return;
  }
  C_TouchController::Lock();
  StartRoutine("IEChoiseGame", IEChoiseGame(_id));
}

void C_GameMananger::f_FinishTreatment() {
  m_rateAsk = true;
  f_ChoiseGame(0);
}

bool C_GameMananger::f_TakeRateAsk() {
  if (!_get || !_get->m_rateAsk) return false;
  _get->m_rateAsk = false;
  return true;
}

eng::Routine C_GameMananger::IEChoiseGame(int _id) {
  // Nothing is open at start-up, so the first level needs neither a closing sequence nor a fade.
  if (!a_usedLevel) {
    a_usedLevel = a_level[_id];
    f_DoneFader();
    co_return;
  }
  eng::EventTrace::Emit("level", {{"close", LevelIndex(a_usedLevel)}});
  a_usedLevel->f_Diactiv();
  // Gives the closing sequence one second on screen before the fade begins.
  co_await eng::Seconds{1.0f};
  a_usedLevel = a_level[_id];
  if (C_Fader::_get)
    C_Fader::_get->f_Show([this] { f_DoneFader(); });
  else
    f_DoneFader();
}

void C_GameMananger::f_DoneFader() {
  // Never a second screen for the parent in the switch that showed an interstitial.
  if (C_Fader::_get && C_Fader::_get->m_interShown) m_rateAsk = false;
  // The request lasts only for a switch that ends in level 0; opening another level drops it.
  if (a_usedLevel != a_level[0]) m_rateAsk = false;
  // Hides the level being left as well. It must come before f_ActivLevel, or the new level would
  // be hidden again.
  f_InitLevel();
  eng::EventTrace::Emit("level", {{"open", LevelIndex(a_usedLevel)}});
  a_usedLevel->f_ActivLevel();
}

void C_GameMananger::f_InitLevel() {
  if (c_particle) c_particle->f_Init();
  for (A_Level* level : a_level)
    if (level) level->f_Init();
}

bool C_GameMananger::f_ScreenCovered() {
  return (_get && _get->m_sdkFading) || (C_Fader::_get && C_Fader::_get->gameObject().activeSelf());
}

int C_GameMananger::LevelIndex(const A_Level* level) const {
  for (size_t i = 0; i < a_level.size(); ++i)
    if (a_level[i] == level) return static_cast<int>(i);
  return -1;
}
