/*
 * Scales the object to the camera's view on waking and again each update, so zoom changes are
 * followed.
 */
#include "engine/render/ScreenCover.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace eng {

void ScreenCover::Fit() {
  Camera* cam = camera ? camera : Camera::main();
  if (!cam) return;
  float w = 2.0f * cam->halfWidth() * margin;
  float h = 2.0f * cam->orthographicSize * margin;
  transform().setLocalScale({w, h, 1.0f});
}

}  // namespace eng
