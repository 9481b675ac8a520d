#pragma once
// A sweet stuck on the tongue, in the candy holder that the candy tool lays on
// the current patient's tongue. Both its pictures fade together (done at
// alpha 0.2 or below).

#include "game/Game/Problem/A_FadingProblem.h"

namespace eng {
class GameObject;
}

class C_CandyProblem : public A_FadingProblem {
 public:
  void f_Init(eng::Transform* _startParent) override;
  void f_SetUsedProblem() override;
  std::string f_ClassName() const override { return "C_CandyProblem"; }

  // The holder of every candy problem of the scene (made on first use under
  // `_parent`); the candy tool moves it onto the patient's tongue.
  static eng::GameObject* f_Holder(eng::GameObject* _parent);

  eng::SpriteRenderer* ms_srTarget = nullptr;

 protected:
  bool f_Faded(float _alpha) const override { return _alpha <= kDoneAlpha; }
  void f_SetAlpha(float _alpha) override;
  void f_Complete() override;

 private:
  void ShowTarget(bool _show);
};
