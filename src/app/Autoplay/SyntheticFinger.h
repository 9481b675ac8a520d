#pragma once
// A finger of the built-in player: presses, moves and lifts at world points,
// through the same pointer path a real finger or the mouse uses.

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace autoplay {

class SyntheticFinger {
 public:
  explicit SyntheticFinger(long long key) : key_(key) {}
  void Down(eng::Vec2 world);
  void Move(eng::Vec2 world);
  void Up();
  bool down() const { return down_; }
  eng::Vec2 position() const { return at_; }
  // Moves to `to` over `seconds`, one move a frame.
  eng::Routine Glide(eng::Vec2 to, float seconds);

 private:
  static eng::Vec2 ToScreen(eng::Vec2 world);
  long long key_;
  bool down_ = false;
  eng::Vec2 at_{0, 0};
};

}  // namespace autoplay
