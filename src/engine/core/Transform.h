#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// Rotation is kept as Euler angles in degrees (z applied first, then x, then y).
// World values compose the parents' poses; world scale is the component-wise
// product of the scales (rotated non-uniform scale is not sheared).

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(size_t(i)); }
  int GetSiblingIndex() const;

  // Local pose.
  Vec3 localPosition() const { return localPosition_; }
  Vec3 localEulerAngles() const { return localEuler_; }
  Vec3 localScale() const { return localScale_; }
  Quat localRotation() const { return Quat::FromEuler(localEuler_); }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    Changed();
  }
  void setLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    Changed();
  }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    Changed();
  }
  void setLocalRotation(Quat q) {
    localEuler_ = q.ToEuler();
    Changed();
  }

  // World pose.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return rotation().ToEuler(); }
  Vec3 lossyScale() const;
  void setPosition(Vec3 world);
  void setRotation(Quat world);
  void setEulerAngles(Vec3 world) { setRotation(Quat::FromEuler(world)); }

  Vec3 TransformPoint(Vec3 local) const;         // local point -> world
  Vec3 InverseTransformPoint(Vec3 world) const;  // world point -> local

  // Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform* other) const;  // true for itself too

  // Counts pose and hierarchy changes of all transforms; each transform keeps the
  // count at its own last change. A cache of a world pose built at count N stays
  // valid while no transform up the chain has a stamp above N.
  static uint64_t changeCount() { return s_changes; }
  uint64_t changeStamp() const { return stamp_; }

 private:
  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  Vec3 localEuler_{0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  void Changed() { stamp_ = ++s_changes; }
  uint64_t stamp_ = 0;
  static inline uint64_t s_changes = 0;
};

}  // namespace eng
