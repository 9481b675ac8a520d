#pragma once
// The world map of an object's local space (p -> M p + t) and its inverse,
// read from a transform. Colliders cache these between pose changes.

#include <optional>

#include "engine/core/Math.h"

namespace eng {

class Transform;

struct Affine {
  Vec3 col[3];  // images of the local unit axes
  Vec3 t;

  static Affine Of(const Transform& transform);
  Vec3 Apply(Vec3 p) const { return col[0] * p.x + col[1] * p.y + col[2] * p.z + t; }
  Vec3 ApplyLinear(Vec3 v) const { return col[0] * v.x + col[1] * v.y + col[2] * v.z; }
  // Empty for a flattened space (a scale of zero).
  std::optional<Affine> Inverse() const;
};

// Axis-aligned bounds in world space.
struct Bounds {
  Vec3 min, max;
  // Bounds of the local box centre +- half under `map`.
  static Bounds OfBox(const Affine& map, Vec3 center, Vec3 half);
  bool ContainsXY(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace eng
