/*
 * Turns world points into screen-space pointer events and keeps the last world point, also while
 * lifted, so that the next Glide starts from it.
 */
#include "app/Autoplay/SyntheticFinger.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace autoplay {

eng::Vec2 SyntheticFinger::ToScreen(eng::Vec2 world) {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return {0, 0};
  eng::Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
  return {s.x, s.y};
}

void SyntheticFinger::Down(eng::Vec2 world) {
  at_ = world;
  down_ = true;
  eng::Input::pointers().Push(eng::PointerEvent::Down, key_, ToScreen(world));
}

void SyntheticFinger::Move(eng::Vec2 world) {
  at_ = world;
  // A lifted finger moves without sending an event.
  if (down_) eng::Input::pointers().Push(eng::PointerEvent::Move, key_, ToScreen(world));
}

void SyntheticFinger::Up() {
  if (!down_) return;
  down_ = false;
  eng::Input::pointers().Push(eng::PointerEvent::Up, key_, ToScreen(at_));
}

eng::Routine SyntheticFinger::Glide(eng::Vec2 to, float seconds) {
  eng::Vec2 from = at_;
  for (float t = 0; t < seconds; t += eng::Time::deltaTime()) {
    float k = std::clamp(t / seconds, 0.0f, 1.0f);
    Move(from + (to - from) * k);
    co_await eng::NextFrame{};
  }
  // The loop ends before `t` reaches `seconds`, so this step lands exactly on `to`; with `seconds`
  // at 0 it is the only move.
  Move(to);
  co_await eng::NextFrame{};
}

}  // namespace autoplay
