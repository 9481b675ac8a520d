/*
 * Registers each box with the shared ray-cast set while it exists, and makes that set rebuild at
 * the next query after a shape change.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/Physics.h"

namespace eng {

BoxCollider::BoxCollider() { Physics::boxes().Add(this); }
BoxCollider::BoxCollider(Vec3 size, Vec3 center) : center_(center), size_(size) { Physics::boxes().Add(this); }
BoxCollider::~BoxCollider() { Physics::boxes().Remove(this); }

void BoxCollider::setCenter(Vec3 c) {
  center_ = c;
  Physics::boxes().ShapeChanged();
}

void BoxCollider::setSize(Vec3 s) {
  size_ = s;
  Physics::boxes().ShapeChanged();
}

Vec3 BoxCollider::localHalfSize() const {
  // A negative size still gives positive halves, so centre - half stays the lower corner.
  return {std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f, std::fabs(size_.z) * 0.5f};
}

}  // namespace eng
