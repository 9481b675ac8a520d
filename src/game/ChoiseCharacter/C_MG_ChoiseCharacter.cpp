#include "game/ChoiseCharacter/C_MG_ChoiseCharacter.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/Random.h"
#include "game/Character/C_CharacterController.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/ChoiseCharacter/C_BGMuve.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Mananger/C_Sound.h"
#include "game/Mananger/TambroCalls.h"
#include "game/UI/C_TouchController.h"
#include "game/UI/C_UI.h"

namespace {
constexpr int kMusic = 0;
constexpr int kGreetings[] = {-1, 0, 1, 2};  // -1: silence
}  // namespace

void C_MG_ChoiseCharacter::f_Init() {
  Register(this);
  m_waits = false;
  m_scrollIn = false;
  m_opening = false;
  A_Level::f_Init();
}

void C_MG_ChoiseCharacter::f_ActivLevel() {
  m_waits = true;
  m_scrollIn = true;
  m_opening = true;
  // After a finished treatment the SDK may invite the parent to rate the app, over the room's opening.
  if (C_GameMananger::f_TakeRateAsk()) C_UI::AskRate();
  C_UI::ShowGameTop();
  if (c_bg) c_bg->f_Init();
  if (C_CharacterController::_get) C_CharacterController::_get->f_Activ();
  A_Level::f_ActivLevel();
}

bool C_MG_ChoiseCharacter::f_WaitsForPatient() { return _get && _get->m_waits; }

bool C_MG_ChoiseCharacter::f_Opening() { return _get && _get->m_opening; }

eng::Routine C_MG_ChoiseCharacter::IEActiv() {
  if (C_Sound::_get) C_Sound::_get->f_SetBG(kMusic);
  co_await eng::Seconds{1.0f};
  if (c_bg) co_await c_bg->IEMuveStart();
  co_await IEWelcome();
}

void C_MG_ChoiseCharacter::f_TakeRoom() {
  if (!m_scrollIn) return;
  // The rest of the opening still comes, so the child is greeted and gets the buttons.
  StopRoutine("IEActiv");
  StartRoutine("IEActiv", IEWelcome());
}

eng::Routine C_MG_ChoiseCharacter::IEWelcome() {
  m_scrollIn = false;
  // Not while the room is held: the touch may turn out to be a tap on a patient.
  while (C_TouchController::f_Holds(c_bg)) co_await eng::NextFrame{};
  C_Sound::Voice(kGreetings[eng::Random::Range(0, 4)]);
  C_UI::f_ActivButton(E_Button::setting, true);
  co_await eng::Seconds{0.1f};
  C_UI::f_ActivButton(E_Button::quit, true);
  // After a finished treatment the SDK may invite the parent to rate the app; the room waits for it.
  m_opening = false;
  // The rate dialog's answer hands input back when it comes after the opening.
  if (!C_UI::f_RateOpen()) C_TouchController::Unlock();
}

void C_MG_ChoiseCharacter::f_Diactiv() {
  m_waits = false;
  A_Level::f_Diactiv();
  TambroCalls::GameTopHide();
}

eng::Routine C_MG_ChoiseCharacter::IEDiactiv() {
  C_UI::f_ActivButton(E_Button::setting, false);
  C_UI::f_ActivButton(E_Button::quit, false);
  co_await eng::NextFrame{};
}

void C_MG_ChoiseCharacter::f_ChoiseCharacter(E_Character _enum) {
  eng::EventTrace::Emit("patient", {{"id", static_cast<int>(_enum)}});
  C_TouchController::Lock();
  // From here until the treatment room has opened, input stays locked: the
  // opening's end and the game top's answers must not unlock it during the
  // walk and the switch.
  m_waits = false;
  m_scrollIn = false;
  StopRoutine("IEActiv");
  StartRoutine("IEDiactiv", IEDiactiv());
  if (C_CharacterControllerGame::_get) C_CharacterControllerGame::_get->f_ChoiseCharacter(_enum);
}
