#pragma once
// The treatment room's figures, one per patient; the chosen one sits in the chair.

#include <vector>

#include "engine/core/Component.h"
#include "game/Character/E_Character.h"
#include "game/Other/Singleton.h"

class C_CharacterGame;

class C_CharacterControllerGame : public eng::Component, public Singleton<C_CharacterControllerGame> {
 public:
  void f_Init();
  void f_InitCharacter();
  void f_ChoiseCharacter(E_Character _enum);
  // The chosen patient opens or closes its mouth, and what is in it shows or hides with it.
  void f_OpenMouts(bool _open);

  std::vector<C_CharacterGame*> c_character;  // by E_Character value
  C_CharacterGame* c_usedCharacter = nullptr;
  E_Character e_usedCharacter = E_Character::Bear;
};
