/*
 * Registers each flat box with the shared point-query set while it exists, and makes that set
 * rebuild at the next query after a shape change.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/physics/Physics.h"

namespace eng {

BoxCollider2D::BoxCollider2D() { Physics2D::boxes().Add(this); }
BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset) : offset_(offset), size_(size) { Physics2D::boxes().Add(this); }
BoxCollider2D::~BoxCollider2D() { Physics2D::boxes().Remove(this); }

void BoxCollider2D::setOffset(Vec2 o) {
  offset_ = o;
  Physics2D::boxes().ShapeChanged();
}

void BoxCollider2D::setSize(Vec2 s) {
  size_ = s;
  Physics2D::boxes().ShapeChanged();
}

// Zero depth keeps the box in its local plane; a tilted object still gives its world bounds depth.
Vec3 BoxCollider2D::localHalfSize() const { return {std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f, 0}; }

}  // namespace eng
