#pragma once
// The tool plate that slides in from below with the current step's tools.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class C_PlateInstrument : public eng::Component {
 public:
  void f_Init();
  void f_Activ(bool _activ);

  eng::Transform* mt_trans = nullptr;

 private:
  eng::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  eng::Routine IEActiv(bool _activ);
};
