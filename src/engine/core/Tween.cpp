/*
 * Runs a phase from 0 past 1 as a coroutine, one step per frame.
 */
#include "engine/core/Tween.h"

namespace eng {

Routine Tween(float k, TweenApply apply, TweenEnd end) {
  float p = 0;
  while (p < 1) {
    // The last step can overshoot: k = 4 with 0.1 s frames applies 0.4, 0.8 and 1.2, then end runs
    // a frame later.
    p += k * co_await FrameTime{};
    if (apply) apply(p);
    co_await NextFrame{};
  }
  if (end) end();
}

Routine TweenCurve(float k, Curve curve, std::function<void(float)> set, TweenEnd end) {
  // The lambda may hold references because set and curve live in this coroutine's frame, which
  // stays suspended until Tween finishes.
  co_await Tween(
      k, [&](float p) { set(curve.Evaluate(p)); }, std::move(end));
}

}  // namespace eng
