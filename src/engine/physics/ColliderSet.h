#pragma once
// The live colliders of one kind with their world poses cached. A query
// refreshes only the entries whose transform or one of its parents changed
// since the entry was built (every entry after a shape or membership change),
// so queries in a still scene cost only the tests themselves.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Affine.h"

namespace eng {

template <class C>
class ColliderSet {
 public:
  struct Entry {
    C* collider;
    Affine toLocal;    // world -> the object's local space
    uint64_t builtAt;  // Transform::changeCount() when built
  };

  void Add(C* c) {
    members_.push_back(c);
    ++version_;
  }
  void Remove(C* c) {
    std::erase(members_, c);
    ++version_;
  }
  void ShapeChanged() { ++version_; }

  // One entry per collider, and beside it (same index) its world bounds, kept apart so that a
  // query skims them quickly. Activity is left to the caller: it is cheap to test only where
  // the bounds match.
  const std::vector<Entry>& Entries() {
    Refresh();
    return cache_;
  }
  const std::vector<Bounds>& WorldBounds() {
    Refresh();
    return bounds_;
  }

 private:
  void Refresh() {
    if (builtVersion_ != version_) {
      cache_.assign(members_.size(), Entry{});
      bounds_.assign(members_.size(), Bounds{});
      for (size_t i = 0; i < members_.size(); ++i) Build(i, members_[i]);
      builtVersion_ = version_;
    } else if (refreshedAt_ != Transform::changeCount()) {
      for (size_t i = 0; i < cache_.size(); ++i)
        if (Stale(cache_[i])) Build(i, cache_[i].collider);
    }
    refreshedAt_ = Transform::changeCount();
  }

  static bool Stale(const Entry& e) {
    for (const Transform* t = &e.collider->transform(); t; t = t->parent())
      if (t->changeStamp() > e.builtAt) return true;
    return false;
  }

  void Build(size_t i, C* c) {
    Affine toWorld = Affine::Of(c->transform());
    std::optional<Affine> inverse = toWorld.Inverse();
    cache_[i] = {c, inverse.value_or(Affine{}), Transform::changeCount()};
    // A flat box (a scale of zero) gets bounds no segment or point can meet.
    bounds_[i] = inverse ? Bounds::OfBox(toWorld, c->localCenter(), c->localHalfSize())
                         : Bounds{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
  }

  std::vector<C*> members_;
  std::vector<Entry> cache_;
  std::vector<Bounds> bounds_;
  uint64_t version_ = 1, builtVersion_ = 0, refreshedAt_ = 0;
};

}  // namespace eng
