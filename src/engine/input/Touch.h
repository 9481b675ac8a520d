#pragma once
// One touch of the frame's touch list.
// Screen positions are in pixels of the drawing surface, origin at the top left, y down.

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

const char* ToString(TouchPhase phase);

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // screen pixels
};

}  // namespace eng
