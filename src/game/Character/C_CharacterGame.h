#pragma once
// A patient in the treatment chair: two poses (mouth closed, open) and two
// pupils that watch the tool.

#include <array>

#include "game/Character/A_Animation.h"
#include "game/Character/S_CharacterPos.h"

class C_Eyes;

class C_CharacterGame : public A_Animation {
 public:
  void f_Init() override;
  void f_SetWork(bool _work);
  // Both pupils follow `_target`; nullptr puts them back in the middle.
  void f_WorkEyse(const eng::Transform* _target);

  std::array<S_CharacterPos, 2> c_pos;
  std::array<C_Eyes*, 2> c_eyes{nullptr, nullptr};
};
