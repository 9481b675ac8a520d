#pragma once
// An animated patient figure: animation set 0 while hidden, set 1 when shown.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/Character/E_Animation.h"

namespace eng {
class Animator;
class AnimatorController;
}  // namespace eng

class A_Animation : public eng::Component {
 public:
  virtual void f_Init();
  virtual void f_Activ();
  virtual void f_Activ(bool _leftPos);
  virtual void f_SetAnimation(E_Animation _anim);

  eng::Animator* ma_anim = nullptr;
  std::vector<std::shared_ptr<const eng::AnimatorController>> ma_controller;

 private:
  void SetController(size_t set);
};
