/*
 * Checks the pose arithmetic of transforms and the rotations beneath it. Parent and child poses
 * are set in local terms and compared in world terms, then again after the parent changes, with
 * the world pose or the local pose kept. The last test works on Quat alone and fixes the order in
 * which Euler angles apply.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"

namespace {

using eng::Vec3;

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public test::EngineFixture {};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationAndScale) {
  auto* parent = Make("parent");
  parent->transform().setLocalPosition({1, 2, 3});
  parent->transform().setLocalEulerAngles({0, 0, 90});
  parent->transform().setLocalScale({2, 2, 1});
  auto* child = Make("child", parent);
  child->transform().setLocalPosition({1, 0, 0});
  child->transform().setLocalEulerAngles({0, 0, 30});
  child->transform().setLocalScale({0.5f, 3, 1});

  // (1,0) scaled by 2 -> (2,0), turned 90 degrees -> (0,2), moved -> (1,4).
  ExpectNear(child->transform().position(), {1, 4, 3});
  // Turns about the same axis add up, 90 + 30 = 120, and the scales multiply: 2 x 0.5 = 1 and 2 x
  // 3 = 6.
  EXPECT_NEAR(child->transform().eulerAngles().z, 120, 1e-3);
  ExpectNear(child->transform().lossyScale(), {1, 6, 1});
  ExpectNear(child->transform().InverseTransformPoint(child->transform().TransformPoint({0.3f, -2, 1})), {0.3f, -2, 1});
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
  auto* a = Make("a");
  a->transform().setLocalPosition({5, 0, 0});
  a->transform().setLocalEulerAngles({0, 0, -90});
  a->transform().setLocalScale({2, 4, 1});
  auto* b = Make("b");
  b->transform().setLocalPosition({1, 1, -2});
  b->transform().setLocalEulerAngles({0, 0, 45});
  b->transform().setLocalScale({2, 2, 1});

  // Keeping the world pose means a new local one: b's local position has to become (-0.5, -1, -2),
  // which a's scale, turn and move bring back to (1, 1, -2).
  b->SetParent(a, true);
  ExpectNear(b->transform().position(), {1, 1, -2});
  EXPECT_NEAR(b->transform().eulerAngles().z, 45, 1e-3);
  ExpectNear(b->transform().lossyScale(), {2, 2, 1});
  EXPECT_EQ(b->parent(), a);
  ASSERT_EQ(a->children().size(), 1u);

  auto* c = Make("c");
  c->transform().setLocalPosition({1, 0, 0});
  c->SetParent(a, false);  // local pose stays: (1,0) in a's frame
  ExpectNear(c->transform().localPosition(), {1, 0, 0});
  // (1,0) scaled by (2,4) -> (2,0), turned -90 degrees -> (0,-2), moved by 5 -> (5,-2).
  ExpectNear(c->transform().position(), {5, -2, 0});

  b->SetParent(nullptr, true);  // back to the root, pose unchanged
  ExpectNear(b->transform().position(), {1, 1, -2});
  ExpectNear(b->transform().localScale(), {2, 2, 1});
}

TEST_F(TransformTest, ReparentingUnderOwnDescendantIsRefused) {
  auto* a = Make("a");
  auto* b = Make("b", a);
  // b is a's child, so accepting this would close a loop. Both parent links must stay as they
  // were.
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
}

// Different angle triples can describe the same rotation, so the angles themselves are not
// compared. Two rotations that move all three axes alike are the same.
TEST(QuatTest, EulerRoundTripsThroughRotations) {
  const Vec3 cases[] = {{0, 0, 0}, {0, 0, 270}, {30, 0, 0}, {10, 20, 30}, {80, 190, 5}, {0, 90, 45}};
  for (Vec3 e : cases) {
    auto q = eng::Quat::FromEuler(e);
    auto back = eng::Quat::FromEuler(q.ToEuler());
    for (Vec3 v : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) ExpectNear(q.Rotate(v), back.Rotate(v));
  }
  // z turns first, then x: z 90 takes x to y, x 90 then takes y to z.
  ExpectNear(eng::Quat::FromEuler({90, 0, 90}).Rotate({1, 0, 0}), {0, 0, 1});
}

}  // namespace
