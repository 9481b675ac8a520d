/*
 * Answers ray and point queries in two stages over the cached collider sets. World bounds discard
 * most candidates cheaply, then activity is checked, and finally the query is carried into the
 * collider's local space for an exact test against the unrotated box. Raycast keeps the nearest
 * hit as it goes, while the point query gathers every match and sorts by depth.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// The segment o + s d, s in [0, 1], with its reciprocal direction worked out once.
struct Segment {
  float o[3], d[3], inv[3];
  Segment(Vec3 origin, Vec3 dir) : o{origin.x, origin.y, origin.z}, d{dir.x, dir.y, dir.z} {
    // The 0 is a placeholder: Hits treats an axis without movement separately and never multiplies
    // by it.
    for (int a = 0; a < 3; ++a) inv[a] = d[a] != 0 ? 1.0f / d[a] : 0;
  }
  // Where it first meets the box; false when it misses or meets it at `limit` or later.
  bool Hits(Vec3 min, Vec3 max, float limit, float& enter) const {
    const float mins[3] = {min.x, min.y, min.z}, maxs[3] = {max.x, max.y, max.z};
    float lo = 0, hi = std::min(1.0f, limit);
    for (int a = 0; a < 3; ++a) {
      if (d[a] == 0) {
        if (o[a] < mins[a] || o[a] > maxs[a]) return false;
        continue;
      }
      // Entry and exit along this axis: from 0 moving 10, a box spanning 2 to 4 gives 0.2 and 0.4.
      // The box is met where the intervals of all axes overlap.
      float t0 = (mins[a] - o[a]) * inv[a], t1 = (maxs[a] - o[a]) * inv[a];
      if (t0 > t1) std::swap(t0, t1);
      lo = std::max(lo, t0);
      hi = std::min(hi, t1);
      if (lo > hi) return false;
    }
    enter = lo;
    // The strict comparison lets the collider found first win a tie.
    return lo < limit;
  }
};

bool Live(const Component& c) { return c.isActiveAndEnabled() && !c.gameObject().destroyed(); }

}  // namespace

ColliderSet<BoxCollider>& Physics::boxes() {
  static ColliderSet<BoxCollider> set;
  return set;
}

ColliderSet<BoxCollider2D>& Physics2D::boxes() {
  static ColliderSet<BoxCollider2D> set;
  return set;
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) {
  float len = direction.Length();
  // Written as a negation so that a NaN distance is refused too.
  if (len == 0 || !(maxDistance >= 0)) return false;
  Vec3 segment = direction * (maxDistance / len);
  const Segment world(origin, segment);
  const auto& entries = boxes().Entries();
  const auto& bounds = boxes().WorldBounds();
  float best = 2;  // in units of the segment; anything above 1 is no hit
  BoxCollider* found = nullptr;
  for (size_t i = 0; i < bounds.size(); ++i) {
    float s;
    if (!world.Hits(bounds[i].min, bounds[i].max, best, s)) continue;
    const auto& e = entries[i];
    if (!Live(*e.collider)) continue;
    Vec3 half = e.collider->localHalfSize(), c = e.collider->localCenter();
    // An affine map keeps fractions along a segment, so s means the same here as in world space
    // and can be compared with best, whatever the object's scale.
    const Segment local(e.toLocal.Apply(origin), e.toLocal.ApplyLinear(segment));
    if (!local.Hits(c - half, c + half, best, s)) continue;
    best = s;
    found = e.collider;
  }
  if (!found) return false;
  hit.collider = found;
  hit.distance = best * maxDistance;
  hit.point = origin + segment * best;
  return true;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 p) {
  std::vector<std::pair<float, BoxCollider2D*>> under;
  const auto& entries = boxes().Entries();
  const auto& bounds = boxes().WorldBounds();
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (!bounds[i].ContainsXY(p) || !Live(*e.collider)) continue;
    // The middle of the depth range serves both as the point's z and as the sort key.
    float z = (bounds[i].min.z + bounds[i].max.z) * 0.5f;
    Vec3 local = e.toLocal.Apply({p, z});
    Vec3 c = e.collider->localCenter(), half = e.collider->localHalfSize();
    if (std::fabs(local.x - c.x) <= half.x && std::fabs(local.y - c.y) <= half.y) under.push_back({z, e.collider});
  }
  // Stable, so boxes at equal depth stay in the set's order.
  std::stable_sort(under.begin(), under.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<BoxCollider2D*> out;
  out.reserve(under.size());
  for (auto& u : under) out.push_back(u.second);
  return out;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 p) {
  auto all = OverlapPointAll(p);
  return all.empty() ? nullptr : all.front();
}

}  // namespace eng
