#pragma once
// A synthetic finger (of the built-in player and of tests): presses, moves and
// lifts at world points, through the same pointer path a real finger or the
// mouse uses.

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {

class SyntheticFinger {
 public:
  explicit SyntheticFinger(long long key) : key_(key) {}
  // The screen pixel over a world point of the camera plane (the main camera's view).
  static Vec2 ScreenOf(Vec2 world);
  void Down(Vec2 world);
  void Move(Vec2 world);
  void Up();
  bool down() const { return down_; }
  Vec2 position() const { return at_; }
  // Moves to `to` over `seconds`, one move a frame.
  Routine Glide(Vec2 to, float seconds);

 private:
  long long key_;
  bool down_ = false;
  Vec2 at_{0, 0};
};

}  // namespace eng
