#pragma once
// The live colliders of one kind with their world poses cached. The cache is
// rebuilt when any transform, collider shape or membership has changed since
// the last query, so queries in a still scene cost only the tests themselves.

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
    Affine toLocal;  // world -> the object's local space
    Bounds bounds;   // world bounds of the box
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

  // Colliders whose space is not flat; activity is left to the caller (it is cheap to test
  // only where the bounds match).
  const std::vector<Entry>& Entries() {
    if (builtVersion_ != version_ || builtTransforms_ != Transform::changeCount() || !built_) Rebuild();
    return cache_;
  }

 private:
  void Rebuild() {
    cache_.clear();
    cache_.reserve(members_.size());
    for (C* c : members_) {
      Affine toWorld = Affine::Of(c->transform());
      std::optional<Affine> inverse = toWorld.Inverse();
      if (!inverse) continue;
      cache_.push_back({c, *inverse, Bounds::OfBox(toWorld, c->localCenter(), c->localHalfSize())});
    }
    built_ = true;
    builtVersion_ = version_;
    builtTransforms_ = Transform::changeCount();
  }

  std::vector<C*> members_;
  std::vector<Entry> cache_;
  uint64_t version_ = 0, builtVersion_ = 0, builtTransforms_ = 0;
  bool built_ = false;
};

}  // namespace eng
