/*
 * Adds signed frame time to t until it reaches its end; the clamp keeps a long last frame from
 * overshooting the pose.
 */
#include "sdk/Views/Screens/Common/PanelSlide.h"

#include <algorithm>
#include <utility>

eng::Routine PanelSlide::Run(bool _opening, std::function<void(float _t)> _apply) {
  float t = _opening ? 0.0f : 1.0f;
  float step = _opening ? kSpeed : -kSpeed;
  do {
    co_await eng::NextFrame{};
    t += co_await eng::FrameTime{} * step;
    _apply(std::clamp(t, 0.0f, 1.0f));
  } while (_opening ? t < 1 : t > 0);
  _apply(_opening ? 1.0f : 0.0f);
}
