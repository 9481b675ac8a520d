/*
 * Sends each corner button's click to an SDK dialog or the game manager, and sets the side anchors
 * to the screen edges. The static methods reach the buttons through _get and do nothing without an
 * instance. Quit, settings and rate dialogs lock touch input before they open and give it back
 * from their answer callbacks, so an answer that never comes leaves input locked.
 */
#include "game/UI/C_UI.h"

#include "engine/core/Transform.h"
#include "game/ChoiseCharacter/C_MG_ChoiseCharacter.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Mananger/C_Sound.h"
#include "game/Mananger/TambroCalls.h"
#include "game/Other/GameLog.h"
#include "game/Other/ScreenEdge.h"
#include "game/UI/C_Button.h"
#include "game/UI/C_TouchController.h"

void C_UI::f_Init() {
  // Must come first: f_InitButtons works on the instance in _get.
  Register(this);
  f_InitButtons();
  PlaceAnchors();
}

void C_UI::PlaceAnchors() {
  auto place = [](eng::Transform* t, float x) {
    // Only z is kept; y is set to 0.
    if (t) t->setPosition({x, 0.0f, t->position().z});
  };
  place(mt_left, screen_edge::Left());
  place(mt_right, screen_edge::Right());
}

void C_UI::f_InitButtons() {
  if (!_get) return;
  for (C_Button* b : _get->c_button)
    if (b) b->f_Init();
}

void C_UI::f_ActivButton(E_Button _enum, bool _activ) {
  if (!_get) return;
  size_t i = static_cast<size_t>(_enum);
  // A role beyond the list's end or with an empty slot is ignored.
  if (i < _get->c_button.size() && _get->c_button[i]) _get->c_button[i]->f_Activ(_activ);
}

void C_UI::f_Clik(E_Button _enum) {
  switch (_enum) {
    case E_Button::quit:
      return ClikQuit();
    case E_Button::setting:
      return ClikSetting();
    case E_Button::back:
      if (C_GameMananger::_get) C_GameMananger::_get->f_ChoiseGame(0);
      return;
  }
}

void C_UI::ClikQuit() {
  GameLog("------------ Quit -----------");
  C_TouchController::Lock();
  TambroCalls::AppQuitTry([](EButtonResponse::E answer) {
    if (answer == EButtonResponse::_YES) TambroCalls::AppQuit();
    C_TouchController::Unlock();
  });
}

void C_UI::ClikSetting() {
  GameLog("------------ Setting -----------");
  C_TouchController::Lock();
  TambroCalls::ShowSetting(
      [](bool _isBeforeShowing) {
        if (_isBeforeShowing) return C_Sound::PauseMusic();
        if (!C_Sound::_get) return;
        // Settings may have changed, so the sound controller is updated before its pause is
        // lifted.
        C_Sound::_get->UpdateChange();
        C_Sound::_get->SetPauseOff();
      },
      [] { C_TouchController::Unlock(); });
}

void C_UI::AskRate() {
  C_TouchController::Lock();
  // While this is set, ShowGameTop's callbacks leave input alone, so they cannot unlock it under
  // the open dialog.
  s_rateOpen = true;
  TambroCalls::ShowRateApp(
      [](bool _isBeforeShowing) {
        if (_isBeforeShowing) return C_Sound::PauseMusic();
        if (C_Sound::_get) C_Sound::_get->SetPauseOff();
      },
      [](ERateAppResult::E) {
        s_rateOpen = false;
        // If the room is still opening, input stays locked here and the end of the opening unlocks
        // it.
        if (!C_MG_ChoiseCharacter::f_Opening()) C_TouchController::Unlock();
      });
}

void C_UI::ShowGameTop() {
  // The game top's answers hand input back only while the waiting room waits
  // for a patient: once one is chosen, the walk and the level switch own it,
  // and the game top's late finish (it comes when the room closes) must not
  // let a second tap replace the chosen patient.
  auto input = [](bool _clik) {
    if (C_MG_ChoiseCharacter::f_WaitsForPatient() && !s_rateOpen && C_TouchController::_get)
      C_TouchController::_get->f_DoneTouch(_clik);
  };
  // The flag is inverted: true, before showing, locks input, and false unlocks it; the finish
  // callback unlocks it too.
  TambroCalls::GameTopShow([input](bool _isBeforeShowing) { input(!_isBeforeShowing); }, [input] { input(true); });
}
