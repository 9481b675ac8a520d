#pragma once
// The scan frame: a close-up panel that pops open once the scanner has found
// its spot, holds the spray's spots, and closes when they are gone. One
// frame serves the scanner and the spray of every scenario.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Other/Singleton.h"

class C_FrameScanerProblem : public eng::Component, public Singleton<C_FrameScanerProblem> {
 public:
  // Level start: closed and hidden (the first frame built registers as `_get`).
  void f_Init();
  void f_Activ(bool _activ);

  eng::Transform* mt_trans = nullptr;

 private:
  eng::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  eng::Routine IEActiv(bool _activ);
};
