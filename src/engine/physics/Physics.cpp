#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Where the segment o + s d, s in [0, 1], first meets the box; false when it misses.
bool SegmentHitsBox(Vec3 o, Vec3 d, Vec3 min, Vec3 max, float& enter) {
  float lo = 0, hi = 1;
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
  const float mins[3] = {min.x, min.y, min.z}, maxs[3] = {max.x, max.y, max.z};
  for (int a = 0; a < 3; ++a) {
    if (ds[a] == 0) {
      if (os[a] < mins[a] || os[a] > maxs[a]) return false;
      continue;
    }
    float inv = 1.0f / ds[a];
    float t0 = (mins[a] - os[a]) * inv, t1 = (maxs[a] - os[a]) * inv;
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
    if (lo > hi) return false;
  }
  enter = lo;
  return true;
}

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
  if (len == 0 || !(maxDistance >= 0)) return false;
  Vec3 segment = direction * (maxDistance / len);
  float best = 2;  // in units of the segment; anything above 1 is no hit
  const ColliderSet<BoxCollider>::Entry* found = nullptr;
  for (const auto& e : boxes().Entries()) {
    float s;
    if (!SegmentHitsBox(origin, segment, e.bounds.min, e.bounds.max, s) || s >= best) continue;
    if (!Live(*e.collider)) continue;
    Vec3 half = e.collider->localHalfSize(), c = e.collider->localCenter();
    if (!SegmentHitsBox(e.toLocal.Apply(origin), e.toLocal.ApplyLinear(segment), c - half, c + half, s) ||
        s >= best)
      continue;
    best = s;
    found = &e;
  }
  if (!found) return false;
  hit.collider = found->collider;
  hit.distance = best * maxDistance;
  hit.point = origin + segment * best;
  return true;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 p) {
  std::vector<std::pair<float, BoxCollider2D*>> under;
  for (const auto& e : boxes().Entries()) {
    if (!e.bounds.ContainsXY(p) || !Live(*e.collider)) continue;
    float z = (e.bounds.min.z + e.bounds.max.z) * 0.5f;
    Vec3 local = e.toLocal.Apply({p, z});
    Vec3 c = e.collider->localCenter(), half = e.collider->localHalfSize();
    if (std::fabs(local.x - c.x) <= half.x && std::fabs(local.y - c.y) <= half.y) under.push_back({z, e.collider});
  }
  std::stable_sort(under.begin(), under.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<BoxCollider2D*> out;
  for (auto& u : under) out.push_back(u.second);
  return out;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 p) {
  auto all = OverlapPointAll(p);
  return all.empty() ? nullptr : all.front();
}

}  // namespace eng
