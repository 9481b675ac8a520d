/*
 * Stores only the local pose and derives world values by recursing through the parents up to the
 * root. World setters go the other way, converting the value into the parent's space before
 * storing it. Re-parenting combines both: it reads the world pose under the old parent and writes
 * it back under the new one.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
// A zero scale has no inverse; that axis yields 0 instead of infinity or NaN.
float SafeDiv(float a, float b) { return b != 0 ? a / b : 0; }
}  // namespace

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& c = parent_->children_;
  return int(std::find(c.begin(), c.end(), this) - c.begin());
}

Vec3 Transform::TransformPoint(Vec3 p) const {
  // Scale, then rotate, then move; InverseTransformPoint undoes these in the reverse order,
  // starting from the root.
  Vec3 v = localRotation().Rotate(Vec3::Scale(localScale_, p)) + localPosition_;
  return parent_ ? parent_->TransformPoint(v) : v;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 v = parent_ ? parent_->InverseTransformPoint(world) : world;
  v = localRotation().Inverse().Rotate(v - localPosition_);
  return {SafeDiv(v.x, localScale_.x), SafeDiv(v.y, localScale_.y), SafeDiv(v.z, localScale_.z)};
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation() : localRotation(); }

Vec3 Transform::lossyScale() const { return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::setPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  Changed();
}

// World rotation is parent * local, so the local part is the parent's inverse * world, in that
// order.
void Transform::setRotation(Quat world) { setLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world); }

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // IsChildOf is true for the transform itself too, so this refuses both self-parenting and
  // cycles, which would make the recursive world getters endless.
  if (parent == parent_ || (parent && parent->IsChildOf(this))) return;
  // World pose and activity must be read before the links change, as both depend on the old
  // parent.
  Vec3 wp = position(), ws = lossyScale();
  Quat wr = rotation();
  bool wasActive = owner_.activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  Changed();
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    // A world scale of 2 under a parent of world scale 4 becomes a local scale of 0.5.
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    localScale_ = {SafeDiv(ws.x, ps.x), SafeDiv(ws.y, ps.y), SafeDiv(ws.z, ps.z)};
    Changed();
  }
  owner_.OnHierarchyActiveChanged(wasActive);
}

}  // namespace eng
