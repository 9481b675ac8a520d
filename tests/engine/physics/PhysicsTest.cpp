#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/physics/Physics.h"

namespace {

using eng::Vec2;
using eng::Vec3;

class PhysicsTest : public test::EngineFixture {
 protected:
  eng::BoxCollider* Box(const char* name, Vec3 pos, Vec3 size = {1, 1, 1}, eng::GameObject* parent = nullptr) {
    auto* go = Make(name, parent);
    go->transform().setLocalPosition(pos);
    return go->AddComponent<eng::BoxCollider>(size);
  }
  // The name of what a +z ray from (x, y, -10) hits within 20 units, "" for nothing.
  std::string Cast(float x, float y, float length = 20) {
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast({x, y, -10}, {0, 0, 1}, length, hit)) return "";
    return hit.gameObject().name();
  }
};

TEST_F(PhysicsTest, NearestBoxAlongTheRayWinsWhateverTheCreationOrder) {
  Box("far", {0, 0, 0});
  Box("near", {0, 0, -5});
  Box("aside", {3, 0, -8});
  eng::RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast({0, 0, -10}, {0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.gameObject().name(), "near");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);  // front face at z -5.5
  EXPECT_NEAR(hit.point.z, -5.5f, 1e-5f);
  EXPECT_EQ(Cast(3, 0), "aside");
  EXPECT_EQ(Cast(1.6f, 0), "");     // between the boxes
  EXPECT_EQ(Cast(0, 0, 4.4f), "");  // too short to reach
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsAreIgnored) {
  auto* nearBox = Box("near", {0, 0, -5});
  auto* parent = Make("parent");
  Box("middle", {0, 0, -2}, {1, 1, 1}, parent);
  Box("far", {0, 0, 2});
  nearBox->enabled = false;
  parent->SetActive(false);
  EXPECT_EQ(Cast(0, 0), "far");
  parent->SetActive(true);
  EXPECT_EQ(Cast(0, 0), "middle");
  nearBox->enabled = true;
  EXPECT_EQ(Cast(0, 0), "near");
  eng::GameObject::Destroy(&nearBox->gameObject());
  EXPECT_EQ(Cast(0, 0), "middle");  // destroyed at once for queries
  Step();
  EXPECT_EQ(Cast(0, 0), "middle");
}

TEST_F(PhysicsTest, ScaleRotationAndParentsShapeTheBox) {
  auto* root = Make("root");
  root->transform().setLocalPosition({10, 0, 0});
  root->transform().setLocalScale({2, 2, 1});
  auto* box = Box("child", {1, 0, 0}, {1, 1, 1}, root);  // world centre x 12, 2 units wide
  box->setCenter({0, 0.5f, 0});                          // world centre y 1
  EXPECT_EQ(Cast(11.1f, 1), "child");
  EXPECT_EQ(Cast(12.9f, 1.9f), "child");
  EXPECT_EQ(Cast(13.1f, 1), "");
  EXPECT_EQ(Cast(12, -0.1f), "");
  // Moving the parent moves the box (the cache follows).
  root->transform().setLocalPosition({0, 0, 0});
  EXPECT_EQ(Cast(2, 1), "child");
  EXPECT_EQ(Cast(12, 1), "");
  // A quarter turn about z swaps the box's extent: 1 x 4 local becomes 4 x 1 wide... under scale 2.
  box->setSize({1, 4, 1});
  box->setCenter({0, 0, 0});
  box->transform().setLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(Cast(2 + 3.9f, 0), "child");  // half length 2 x scale 2 along x now
  EXPECT_EQ(Cast(2, 1.1f), "");           // half width 0.5 x scale 2 along y
  // A flattened object cannot be hit.
  root->transform().setLocalScale({0, 2, 1});
  EXPECT_EQ(Cast(2, 0), "");
  root->transform().setLocalScale({2, 2, 1});
  EXPECT_EQ(Cast(2, 0), "child");
  // Re-parented under a moved object, keeping its local pose: the box goes along.
  auto* other = Make("other");
  other->transform().setLocalPosition({-20, 0, 0});
  box->gameObject().SetParent(other, false);
  EXPECT_EQ(Cast(2, 0), "");
  EXPECT_EQ(Cast(-19, 0), "child");
}

TEST_F(PhysicsTest, RayFromInsideABoxHitsItAtOnce) {
  Box("around", {0, 0, -10}, {2, 2, 2});
  Box("behind", {0, 0, -5});
  eng::RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast({0, 0, -10}, {0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.gameObject().name(), "around");
  EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(PhysicsTest, OverlapPointFindsFlatBoxesNearestFirst) {
  auto* back = Make("back");
  back->AddComponent<eng::BoxCollider2D>(Vec2{4, 2});
  auto* front = Make("front");
  front->transform().setLocalPosition({1, 0, -1});
  front->transform().setLocalScale({0.5f, 0.5f, 1});
  auto* frontBox = front->AddComponent<eng::BoxCollider2D>(Vec2{2, 2}, Vec2{0, 1});  // x 0.5..1.5, y 0..1
  ASSERT_NE(eng::Physics2D::OverlapPoint({1, 0.5f}), nullptr);
  EXPECT_EQ(eng::Physics2D::OverlapPoint({1, 0.5f})->gameObject().name(), "front");
  EXPECT_EQ(eng::Physics2D::OverlapPointAll({1, 0.5f}).size(), 2u);
  EXPECT_EQ(eng::Physics2D::OverlapPoint({1, -0.5f})->gameObject().name(), "back");
  EXPECT_EQ(eng::Physics2D::OverlapPoint({2.5f, 0}), nullptr);
  frontBox->enabled = false;
  EXPECT_EQ(eng::Physics2D::OverlapPoint({1, 0.5f})->gameObject().name(), "back");
  back->SetActive(false);
  EXPECT_EQ(eng::Physics2D::OverlapPoint({1, 0.5f}), nullptr);
}

}  // namespace
