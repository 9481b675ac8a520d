/*
 * Opens the waiting room by letting each group pick its pair, then reports the patients shown in
 * one trace event, in group order with left before right.
 */
#include "game/Character/C_CharacterController.h"

#include "engine/automation/EventTrace.h"
#include "game/Character/C_Character.h"

void C_CharacterController::f_Init() {
  // A second call must not refill the pools, or patients already shown could come up again too
  // early.
  if (_get) return;
  Register(this);
  for (S_CharacterChoise& group : c_character) group.f_InitList();
}

void C_CharacterController::f_Activ() {
  eng::EventTrace::Fields ids = eng::EventTrace::Fields::array();
  for (size_t i = 0; i < c_character.size(); ++i) {
    S_CharacterChoise& group = c_character[i];
    auto [left, right] = group.f_Activ(static_cast<int>(i));
    for (int shown : {left, right})
      if (shown >= 0 && group.c_character[shown])
        ids.push_back(static_cast<int>(group.c_character[shown]->e_character));
  }
  eng::EventTrace::Emit("patients", {{"ids", ids}});
}
