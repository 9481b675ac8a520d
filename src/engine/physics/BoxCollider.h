#pragma once
// A box in its object's local space (centre, size), so the object's scale,
// rotation and parents apply. Hit by Physics::Raycast while enabled and on an
// active object.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class BoxCollider final : public Component {
 public:
  BoxCollider();
  explicit BoxCollider(Vec3 size, Vec3 center = {0, 0, 0});
  ~BoxCollider() override;

  Vec3 center() const { return center_; }
  Vec3 size() const { return size_; }
  void setCenter(Vec3 c);
  void setSize(Vec3 s);

  Vec3 localCenter() const { return center_; }
  Vec3 localHalfSize() const;

 private:
  Vec3 center_{0, 0, 0};
  Vec3 size_{1, 1, 1};
};

}  // namespace eng
