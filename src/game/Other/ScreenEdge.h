#pragma once
// World x of the screen's edges as the main camera sees them (at depth 0).
// Without a camera, those of a camera 2 units high on a 16:9 screen.

#include "engine/render/Camera.h"

namespace screen_edge {
constexpr float kDefaultHalfWidth = 16.0f / 9.0f;
inline float Left() {
  eng::Camera* cam = eng::Camera::main();
  return cam ? cam->xLeft() : -kDefaultHalfWidth;
}
inline float Right() {
  eng::Camera* cam = eng::Camera::main();
  return cam ? cam->xRight() : kDefaultHalfWidth;
}
}  // namespace screen_edge
