/*
 * Converts world points to screen pixels and pushes them as pointer events under one key. The
 * world position is kept in at_, which Up and Glide start from.
 */
#include "engine/automation/SyntheticFinger.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace eng {

Vec2 SyntheticFinger::ScreenOf(Vec2 world) {
  Camera* cam = Camera::main();
  if (!cam) return {0, 0};
  Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
  return {s.x, s.y};
}

void SyntheticFinger::Down(Vec2 world) {
  at_ = world;
  down_ = true;
  Input::pointers().Push(PointerEvent::Down, key_, ScreenOf(world));
}

void SyntheticFinger::Move(Vec2 world) {
  // Recorded even while the finger is up, so a lifted finger can be placed without sending an
  // event.
  at_ = world;
  if (down_) Input::pointers().Push(PointerEvent::Move, key_, ScreenOf(world));
}

void SyntheticFinger::Up() {
  if (!down_) return;
  down_ = false;
  Input::pointers().Push(PointerEvent::Up, key_, ScreenOf(at_));
}

// Over 0.5 seconds with t growing by 0.25 a frame, k is 0, then 0.5, and the closing Move lands
// exactly on `to`. A duration of 0 skips the loop and its division. The finger must outlive the
// routine.
Routine SyntheticFinger::Glide(Vec2 to, float seconds) {
  Vec2 from = at_;
  for (float t = 0; t < seconds; t += co_await FrameTime{}) {
    float k = std::clamp(t / seconds, 0.0f, 1.0f);
    Move(from + (to - from) * k);
    co_await NextFrame{};
  }
  Move(to);
  co_await NextFrame{};
}

}  // namespace eng
