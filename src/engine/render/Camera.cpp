/*
 * Keeps a list of living cameras and converts points between world and screen for each. Drawing
 * order and the main camera are worked out from the list on every call, so a changed depth, clear
 * flag or enabled state takes effect at once. The conversions read the screen size and camera
 * position afresh, so they follow a resize or a move.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

namespace eng {
namespace {
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> all;
  return all;
}
}  // namespace

Camera::Camera() { Registry().push_back(this); }
Camera::~Camera() { std::erase(Registry(), this); }

std::vector<Camera*> Camera::AllInDrawOrder() {
  std::vector<Camera*> out;
  for (Camera* c : Registry())
    if (c->isActiveAndEnabled()) out.push_back(c);
  // The stable sort leaves cameras of equal depth in the order they were constructed.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::main() {
  for (Camera* c : AllInDrawOrder())
    if (c->clear) return c;
  return nullptr;
}

// On a screen 720 pixels high with orthographicSize 2, a unit covers 720 / (2 * 2) = 180 pixels.
float Camera::pixelsPerUnit() const { return float(Screen::height()) / (2 * orthographicSize); }
float Camera::halfWidth() const { return float(Screen::width()) / pixelsPerUnit() / 2; }

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec3 c = transform().position();
  float k = pixelsPerUnit();
  return {(w.x - c.x) * k + Screen::width() / 2.0f, Screen::height() / 2.0f - (w.y - c.y) * k, w.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  Vec3 c = transform().position();
  float k = pixelsPerUnit();
  return {c.x + (s.x - Screen::width() / 2.0f) / k, c.y + (Screen::height() / 2.0f - s.y) / k, c.z + s.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  return ScreenToWorldPoint({v.x * Screen::width(), v.y * Screen::height(), v.z});
}

float Camera::xLeft() const { return transform().position().x - halfWidth(); }
float Camera::xRight() const { return transform().position().x + halfWidth(); }

bool Camera::SeesDepth(float z) const {
  float d = z - transform().position().z;
  return d >= nearClip && d <= farClip;
}

}  // namespace eng
