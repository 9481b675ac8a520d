#pragma once
// Queries over the colliders of active objects. A box that holds the ray's
// origin is hit at distance 0.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ColliderSet.h"

namespace eng {

struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0;  // world units from the origin
  Vec3 point;
  GameObject& gameObject() const { return collider->gameObject(); }
};

class Physics {
 public:
  // The nearest enabled box on an active object along `direction` within `maxDistance`.
  static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit);
  static ColliderSet<BoxCollider>& boxes();
};

class Physics2D {
 public:
  // The enabled flat box on an active object under `point`; the nearest (smallest z) when several are.
  static BoxCollider2D* OverlapPoint(Vec2 point);
  // Every one, nearest first.
  static std::vector<BoxCollider2D*> OverlapPointAll(Vec2 point);
  static ColliderSet<BoxCollider2D>& boxes();
};

}  // namespace eng
