#pragma once
// A pupil inside an eye; it drifts towards the tool and stops at the rim.

#include "engine/core/Component.h"

class C_Eyes : public eng::Component {
 public:
  void f_Init();
  void f_Work(const eng::Transform& _target);
};
