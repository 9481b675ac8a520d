#pragma once
// The tween at speed k: a routine with a phase p from 0.
// Each frame p += k * frame time, the property is set from p, and the routine
// waits a frame; on the first frame that finds p at 1 or more the end action
// runs instead. It so lasts 1/k seconds, and as curves hold their last value,
// the last value applied is the curve's end value.
//
//   co_await eng::Tween(4, [&](float p) { t.setLocalScale(v(curve.Evaluate(p))); }, [&] { done(); });

#include <functional>

#include "engine/core/Curve.h"
#include "engine/core/Routine.h"

namespace eng {

using TweenApply = std::function<void(float p)>;
using TweenEnd = std::function<void()>;

Routine Tween(float k, TweenApply apply, TweenEnd end = {});

// The same along one curve: `set` receives the curve's value at p.
Routine TweenCurve(float k, Curve curve, std::function<void(float value)> set, TweenEnd end = {});

}  // namespace eng
