#pragma once
// The trace's list of touchable things on screen, written whenever input
// unlocks: {"ev":"targets","items":[{"name":"button:quit","x":..,"y":..}]},
// x and y being the normalised screen centre (0..1, y down). The autoplay
// player and input scripts read it to know where to touch.

#include <string>

#include "engine/core/Math.h"

namespace eng {
class Component;
}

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
  // Asks for a list with the next frame (once everything has moved into place).
  static void Request() { s_requested = true; }
  // Writes the list if one was asked for and input is unlocked (the touch controller calls it each frame).
  static void EmitIfRequested(bool unlocked);
  static void Emit();
  // The middle of a component's touch area (its box collider), or its position without one.
  static eng::Vec3 AreaCentre(const eng::Component& c);

 private:
  static inline bool s_requested = false;
};
