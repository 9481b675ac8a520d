#pragma once
// The two jaws of the forceps and the tweezers, turned about their hinge.

#include "engine/core/Transform.h"

struct S_Jaws {
  eng::Transform* mt_pincetUp = nullptr;
  eng::Transform* mt_pincetBottom = nullptr;

  void SetLocal(float up, float bottom) {
    if (mt_pincetUp) mt_pincetUp->setLocalEulerAngles({0, 0, up});
    if (mt_pincetBottom) mt_pincetBottom->setLocalEulerAngles({0, 0, bottom});
  }
  void SetWorld(float up, float bottom) {
    if (mt_pincetUp) mt_pincetUp->setEulerAngles({0, 0, up});
    if (mt_pincetBottom) mt_pincetBottom->setEulerAngles({0, 0, bottom});
  }
};
