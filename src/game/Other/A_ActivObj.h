#pragma once
// An object that pops in and out with a scale animation.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class BoxCollider;
}

class A_ActivObj : public eng::Component {
 public:
  void Awake() override;

  // Scale (0, 0, 1), collider off, hidden.
  virtual void f_Init();
  // Pops in (true) or out (false); nothing when the shown state is `_activ` already.
  virtual void f_Activ(bool _activ);
  void f_ActivCollider(bool _activ);

  eng::Transform* mt_trans = nullptr;
  eng::BoxCollider* mc_collider = nullptr;

 protected:
  virtual eng::Routine IEActiv(bool _activ);
  void SetScale(float v);
};
