#pragma once
// The trace's list of touchable things on screen, written whenever input
// unlocks: {"ev":"targets","items":[{"name":"button:quit","x":..,"y":..}]},
// x and y being the normalised screen centre (0..1, y down). The autoplay
// player and input scripts read it to know where to touch.

#include <string>

#include "engine/core/Math.h"

// Implemented by whatever the child can touch and a tester should see.
class I_Target {
 public:
  virtual ~I_Target() = default;
  // False while hidden or not touchable.
  virtual bool f_IsTarget() const = 0;
  virtual std::string f_TargetName() const = 0;
  virtual eng::Vec3 f_TargetPosition() const = 0;
};

class C_Targets {
 public:
  static void Emit();
};
