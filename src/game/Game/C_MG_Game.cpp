/*
 * Runs a treatment from opening to ending as timed routines. IEActiv waits, raises the chair and
 * only then brings in the tool plate and unlocks input. f_DoneWork starts IEDoneWork, which locks
 * input, lowers the chair and reports the finish to C_GameMananger. Both share
 * IEWorkChairAndTable, and f_Diactiv can cut either off midway.
 */
#include "game/Game/C_MG_Game.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Game/C_Chair.h"
#include "game/Game/C_Particle.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Instrument/C_PlateInstrument.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/Zub/C_ZubController.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Mananger/C_Sound.h"
#include "game/UI/C_TouchController.h"
#include "game/UI/C_UI.h"

namespace {
constexpr float kBeforeChair = 2.0f;
constexpr float kBeforeMouthCloses = 0.8f;
constexpr float kBeforeMouthOpens = 1.0f;
constexpr float kBalloonsTime = 2.0f;

// Walks the whole subtree, since a routine belongs to the object that started it and stopping the
// root alone would leave the children's running. An object parented elsewhere is not reached.
void StopRoutinesUnder(eng::GameObject& go) {
  go.StopAllRoutines();
  for (eng::GameObject* child : go.children()) StopRoutinesUnder(*child);
}
}  // namespace

void C_MG_Game::f_Init() {
  Register(this);
  if (C_CharacterControllerGame::_get) C_CharacterControllerGame::_get->f_Init();
  if (c_progress) c_progress->f_Init();
  if (c_instrument) c_instrument->f_Init();
  if (c_problemController) c_problemController->f_Init();
  if (c_zubController) {
    c_zubController->f_Init();
    c_zubController->f_ShowMouth(false);  // the figures are back in their closed pose
  }
  A_Level::f_Init();
}

void C_MG_Game::f_ActivLevel() {
  auto* characters = C_CharacterControllerGame::_get;
  if (characters) characters->f_InitCharacter();
  if (c_chair) c_chair->f_Init();
  if (characters && characters->c_usedCharacter) characters->c_usedCharacter->f_Activ();
  A_Level::f_ActivLevel();
}

eng::Routine C_MG_Game::IEActiv() {
  // Range leaves out its upper bound, so this picks 1, 2, 3 or 4.
  if (C_Sound::_get) C_Sound::_get->f_SetBG(eng::Random::Range(1, 5));
  if (c_instrument) c_instrument->f_StartGame();
  co_await eng::Seconds{kBeforeChair};
  co_await IEWorkChairAndTable(true);
  if (c_instrument && c_instrument->c_plateInstrument) c_instrument->c_plateInstrument->f_Activ(true);
  if (c_progress) c_progress->f_Activ(true);
  C_UI::f_ActivButton(E_Button::back, true);
  C_TouchController::Unlock();
}

// The mouth moves only while the chair is still: going down it closes first, going up it opens
// last. The 0.8 s wait runs both ways, so the opening takes 2.0 + 0.8 + 1.0 = 3.8 s plus the
// chair's own move before input is unlocked.
eng::Routine C_MG_Game::IEWorkChairAndTable(bool _activ) {
  auto* characters = C_CharacterControllerGame::_get;
  if (!_activ && characters) characters->f_OpenMouts(false);
  co_await eng::Seconds{kBeforeMouthCloses};
  if (c_chair) co_await c_chair->IEWork(_activ);
  if (!_activ) co_return;
  co_await eng::Seconds{kBeforeMouthOpens};
  if (characters) characters->f_OpenMouts(true);
  // The current problems were hinted while the mouth was closed: their pulses start now.
  if (c_problemController && c_instrument)
    c_problemController->f_SetUsedProblemInstrument(true, c_instrument->m_stepProblem);
  C_Sound::Other(eng::Random::Range(4, 7));
}

void C_MG_Game::f_Diactiv() {
  // Behind the fade nothing may move on: no next step or ending, no tool's
  // return passing the turn on or unlocking input.
  StopRoutinesUnder(gameObject());
  // Closing comes after the sweep, so a routine the base starts here is not stopped by it.
  A_Level::f_Diactiv();
}

eng::Routine C_MG_Game::IEDiactiv() {
  C_UI::f_ActivButton(E_Button::back, false);
  co_await eng::Seconds{1.0f};
}

void C_MG_Game::f_DoneWork() {
  eng::EventTrace::Emit("done");
  StartRoutine("IEDoneWork", IEDoneWork());
}

eng::Routine C_MG_Game::IEDoneWork() {
  C_TouchController::Lock();
  // Started on its own rather than awaited, so its one second wait runs beside the chair's descent
  // and does not delay it.
  StartRoutine("IEDiactiv", IEDiactiv());
  if (c_progress) c_progress->f_Activ(false);
  C_Sound::Other(eng::Random::Range(17, 20));
  C_Sound::Voice(eng::Random::Range(11, 14));
  co_await IEWorkChairAndTable(false);
  // The balloons wait until the chair is down, then get 2 s before the finish is reported.
  if (C_Particle::_get) C_Particle::_get->f_SetSalute(true);
  co_await eng::Seconds{kBalloonsTime};
  if (C_GameMananger::_get) C_GameMananger::_get->f_FinishTreatment();
}
