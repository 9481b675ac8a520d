/*
 * Adds a magnifier and a movable candy holder to the brush tool. LayOnTongue runs both when the
 * problem id is set and when the turn starts, putting the holder under the current patient's
 * anchor. f_Down and f_Up switch the magnifier through f_ActivLupa, which replaces a running
 * animation with one that goes on from the present scale.
 */
#include "game/Game/Instrument/C_Candy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Mananger/C_Sound.h"

namespace {
constexpr float kOnTongueZ = -0.1f;
}

void C_Candy::SetLupa(float _scale) {
  if (mt_lupa) mt_lupa->setLocalScale({_scale, _scale, 1});
}

void C_Candy::f_Init() {
  // Stopped first, or a running animation would write its own scale over the reset.
  StopRoutine("IEActivLupa");
  SetLupa(0.0f);
  if (mt_lupa) mt_lupa->gameObject().SetActive(false);
  A_BrushInstrument::f_Init();
}

void C_Candy::f_SetId(int _idProblem) {
  A_BrushInstrument::f_SetId(_idProblem);
  LayOnTongue();
}

void C_Candy::f_ActivInstrument() { LayOnTongue(); }

void C_Candy::LayOnTongue() {
  if (!mt_candyParent) return;
  size_t patient =
      C_CharacterControllerGame::_get ? static_cast<size_t>(C_CharacterControllerGame::_get->e_usedCharacter) : 0;
  // Without a character controller patient 0 is used. An index past the list gives null, and the
  // holder then stays where it is.
  eng::Transform* tongue = patient < mt_parentTongo.size() ? mt_parentTongo[patient] : nullptr;
  if (!tongue) {
    eng::Log::Error("tools: C_Candy has no tongue anchor for patient " + std::to_string(patient));
    return;
  }
  mt_candyParent->SetParent(tongue, false);
  mt_candyParent->setLocalPosition({0, 0, kOnTongueZ});
  mt_candyParent->setLocalScale({1, 1, 1});
}

void C_Candy::f_Down() {
  // The base press has asked the problems already (and reacted to a wrong
  // tool); asking again would react twice to one press.
  if (C_InstrumentController::_get && C_InstrumentController::_get->m_stepProblem == m_idProblem) f_ActivLupa(true);
}

void C_Candy::f_Up() {
  f_ActivLupa(false);
  A_BrushInstrument::f_Up();
}

void C_Candy::f_SetVoice() { C_Sound::Voice(eng::Random::Range(kVoiceFirst, kVoiceEnd)); }

void C_Candy::f_ActivLupa(bool _activ) {
  if (!mt_lupa) return;
  mt_lupa->gameObject().SetActive(true);
  StopRoutine("IEActivLupa");
  StartRoutine("IEActivLupa", IEActivLupa(_activ));
}

eng::Routine C_Candy::IEActivLupa(bool _activ) {
  // Starting from the present scale lets a release midway turn back smoothly: from 0.6 at 4 per
  // second it closes in 0.15 s, where a full opening takes 0.25 s.
  float s = mt_lupa->localScale().x;
  for (;;) {
    s += (_activ ? kLupaSpeed : -kLupaSpeed) * eng::Time::deltaTime();
    if (_activ ? s >= 1.0f : s <= 0.0f) break;
    SetLupa(s);
    co_await eng::NextFrame{};
  }
  SetLupa(_activ ? 1.0f : 0.0f);
  if (!_activ) mt_lupa->gameObject().SetActive(false);
}
