#pragma once
// The waiting room's patients: groups in room order, two of each shown per opening.

#include <vector>

#include "engine/core/Component.h"
#include "game/Character/S_CharacterChoise.h"
#include "game/Other/Singleton.h"

class C_CharacterController : public eng::Component, public Singleton<C_CharacterController> {
 public:
  // Only the first time: registers and fills every group's pool (pools live with the scene).
  void f_Init();
  void f_Activ();

  std::vector<S_CharacterChoise> c_character;
};
