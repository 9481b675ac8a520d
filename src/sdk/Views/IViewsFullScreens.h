#pragma once
// The full-screen layer as modal views and the centre see it.

namespace eng {
class BoxCollider;
class BoxCollider2D;
}  // namespace eng

class IViewsFullScreens {
 public:
  virtual ~IViewsFullScreens() = default;
  // Blockers on; the black backdrop shown (at `alpha`) or not. Nested: each Activated wants its
  // own Deactivated, and the layer stays up until the last one.
  virtual void Activated(bool _isBackground) = 0;
  virtual void Activated(bool _isBackground, float _alpha) = 0;
  virtual void Deactivated() = 0;
  virtual eng::BoxCollider2D* _collider_2D() = 0;
  virtual eng::BoxCollider* _collider_3D() = 0;
};
