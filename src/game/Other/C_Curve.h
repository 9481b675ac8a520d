#pragma once
// Builders of the keyframed curves every animation of the game uses.

#include <vector>

#include "engine/core/Curve.h"

class C_Curve {
 public:
  // 0 -> start; 1 -> done.
  static eng::Curve f_GetCurve(float _start, float _done);
  // 0 -> start; timeCentr -> centr; 1 -> done.
  static eng::Curve f_GetCurve(float _start, float _centr, float _done, float _timeCentr);
  // Evenly spaced keys: time i is time i-1 plus 1/(n-1), summed in single precision.
  static eng::Curve f_GetCurve(const std::vector<float>& _value);
  // The pop-in: grows past full size and settles (0 -> 0; 0.7 -> 1.1; 1 -> 1).
  static eng::Curve f_GetActivScale();
};
