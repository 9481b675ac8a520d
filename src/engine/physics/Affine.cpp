/*
 * Turns a transform and its parents into one local-to-world map, inverts that map and bounds a box
 * carried through it. ColliderSet uses the three together when it builds an entry: the inverse
 * takes queries into local space, and the bounds are computed only when that inverse exists.
 */
#include "engine/physics/Affine.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace eng {
namespace {
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

// The same map as Transform::TransformPoint: p -> R (S p) + T, then the parent's.
Affine Affine::Of(const Transform& tr) {
  Quat r = tr.localRotation();
  Vec3 s = tr.localScale();
  Affine local;
  local.col[0] = r.Rotate({s.x, 0, 0});
  local.col[1] = r.Rotate({0, s.y, 0});
  local.col[2] = r.Rotate({0, 0, s.z});
  local.t = tr.localPosition();
  if (!tr.parent()) return local;
  Affine parent = Of(*tr.parent());
  Affine world;
  // Columns are directions, so they take only the parent's linear part; the origin below also
  // takes its translation.
  for (int i = 0; i < 3; ++i) world.col[i] = parent.ApplyLinear(local.col[i]);
  world.t = parent.Apply(local.t);
  return world;
}

std::optional<Affine> Affine::Inverse() const {
  // Rows of the inverse are the cross products of the columns over the determinant.
  Vec3 r0 = Cross(col[1], col[2]), r1 = Cross(col[2], col[0]), r2 = Cross(col[0], col[1]);
  float det = Dot(col[0], r0);
  // The determinant is the product of the scales, so a uniform scale of 0.00005 (about 1.25e-13)
  // already counts as flat.
  if (std::fabs(det) < 1e-12f) return std::nullopt;
  float k = 1.0f / det;
  r0 = r0 * k;
  r1 = r1 * k;
  r2 = r2 * k;
  Affine inv;
  inv.col[0] = {r0.x, r1.x, r2.x};
  inv.col[1] = {r0.y, r1.y, r2.y};
  inv.col[2] = {r0.z, r1.z, r2.z};
  // From p = M q + t follows q = inv(M) p - inv(M) t, so the columns must be filled in first.
  inv.t = -inv.ApplyLinear(t);
  return inv;
}

Bounds Bounds::OfBox(const Affine& m, Vec3 center, Vec3 half) {
  Vec3 c = m.Apply(center);
  // Absolute values add up each axis's largest reach: half sizes 2 and 1 turned 45 degrees reach
  // about 0.707 * 2 + 0.707 * 1 = 2.12 along x.
  Vec3 e{std::fabs(m.col[0].x) * half.x + std::fabs(m.col[1].x) * half.y + std::fabs(m.col[2].x) * half.z,
         std::fabs(m.col[0].y) * half.x + std::fabs(m.col[1].y) * half.y + std::fabs(m.col[2].y) * half.z,
         std::fabs(m.col[0].z) * half.x + std::fabs(m.col[1].z) * half.y + std::fabs(m.col[2].z) * half.z};
  return {c - e, c + e};
}

}  // namespace eng
