/*
 * Maps the chosen patient to its treatment figure and passes the choice and the mouth's state on
 * to C_ZubController. A choice has to come before the mouth opens, because f_OpenMouts poses
 * whichever figure was chosen last.
 */
#include "game/Character/C_CharacterControllerGame.h"

#include "engine/core/Log.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Game/Zub/C_ZubController.h"

void C_CharacterControllerGame::f_Init() {
  Register(this);
  f_InitCharacter();
}

void C_CharacterControllerGame::f_InitCharacter() {
  for (C_CharacterGame* c : c_character)
    if (c) c->f_Init();
}

void C_CharacterControllerGame::f_ChoiseCharacter(E_Character _enum) {
  size_t i = static_cast<size_t>(_enum);
  // The enum value is the index, so a short list or an empty slot ends here and the earlier choice
  // stays in use.
  if (i >= c_character.size() || !c_character[i]) {
    eng::Log::Error(std::string("treatment room: no figure for ") + E_CharacterName(_enum));
    return;
  }
  e_usedCharacter = _enum;
  c_usedCharacter = c_character[i];
  if (C_ZubController::_get) C_ZubController::_get->f_SetCharacter(_enum);
}

void C_CharacterControllerGame::f_OpenMouts(bool _open) {
  // Also without a figure (a scene fault, logged at the choice), so the treatment can be played.
  if (C_ZubController::_get) C_ZubController::_get->f_ShowMouth(_open);
  if (!c_usedCharacter) return;
  c_usedCharacter->f_SetWork(_open);
  c_usedCharacter->f_SetAnimation(_open ? E_Animation::Work : E_Animation::Happy);
}
