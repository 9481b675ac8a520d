/*
 * Turns plain values into keyframed curves that run over time 0 to 1.
 */
#include "game/Other/C_Curve.h"

eng::Curve C_Curve::f_GetCurve(float _start, float _done) { return eng::Curve({{0, _start}, {1, _done}}); }

eng::Curve C_Curve::f_GetCurve(float _start, float _centr, float _done, float _timeCentr) {
  return eng::Curve({{0, _start}, {_timeCentr, _centr}, {1, _done}});
}

eng::Curve C_Curve::f_GetCurve(const std::vector<float>& _value) {
  std::vector<eng::Keyframe> keys;
  keys.reserve(_value.size());
  // Five values give a step of 0.25 and keys at 0, 0.25, 0.5, 0.75 and 1; a single value gets one
  // key at 0, with no division by zero.
  const float step = _value.size() > 1 ? 1.0f / float(_value.size() - 1) : 0.0f;
  float time = 0;
  for (float v : _value) {
    keys.push_back({time, v});
    time += step;
  }
  return eng::Curve(std::move(keys));
}

eng::Curve C_Curve::f_GetActivScale() { return f_GetCurve(0, 1.1f, 1, 0.7f); }
