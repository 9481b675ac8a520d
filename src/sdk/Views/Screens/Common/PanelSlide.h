#pragma once
// The slide of a panel that comes up from below the screen and goes back down
// (the parental gate, the rate dialog): time t runs from 0 (hidden) to 1 (in
// place), or back, at 1.33 a second; `_apply` poses dimmer and panel for t
// every frame and once more with the end value exactly.

#include <functional>

#include "engine/core/Routine.h"

class PanelSlide {
 public:
  static constexpr float kSpeed = 1.33f;
  static eng::Routine Run(bool _opening, std::function<void(float _t)> _apply);
};
