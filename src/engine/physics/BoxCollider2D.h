#pragma once
// A flat box in its object's x-y plane (offset, size), found by
// Physics2D::OverlapPoint while enabled and on an active object.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class BoxCollider2D final : public Component {
 public:
  BoxCollider2D();
  explicit BoxCollider2D(Vec2 size, Vec2 offset = {0, 0});
  ~BoxCollider2D() override;

  Vec2 offset() const { return offset_; }
  Vec2 size() const { return size_; }
  void setOffset(Vec2 o);
  void setSize(Vec2 s);

  Vec3 localCenter() const { return {offset_, 0}; }
  Vec3 localHalfSize() const;

 private:
  Vec2 offset_{0, 0};
  Vec2 size_{1, 1};
};

}  // namespace eng
