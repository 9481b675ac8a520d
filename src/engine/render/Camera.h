#pragma once
// Orthographic camera looking along +z: it sees 2 * orthographicSize world
// units from the bottom to the top of the screen, centred on its position,
// and objects from nearClip to farClip in front of it. Cameras draw in order
// of depth (the lowest first); a camera that clears fills the screen with
// its background first, one that does not draws over those before it.
//
// Screen points are pixels from the top-left corner, y down; their z is the
// distance in front of the camera.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace eng {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float orthographicSize = 1;
  float depth = 0;
  float nearClip = 0.3f;
  float farClip = 1000;
  bool clear = true;
  Color background{0.19f, 0.3f, 0.47f, 1};

  // The active camera of the lowest depth that clears the screen (the game's),
  // or nullptr. An overlay camera (one that does not clear) is never main.
  static Camera* main();
  // Active, enabled cameras in drawing order.
  static std::vector<Camera*> AllInDrawOrder();

  float pixelsPerUnit() const;  // screen pixels per world unit
  float halfWidth() const;      // world units from the centre to a side edge
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // Normalised screen point (0..1 each way, y down) to world, at distance z.
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  // World x of the screen's left and right edges (the same at every depth).
  float xLeft() const;
  float xRight() const;
  bool SeesDepth(float z) const;
};

}  // namespace eng
