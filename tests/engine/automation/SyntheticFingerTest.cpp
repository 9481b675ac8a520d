// The synthetic finger touches where the main camera shows a world point, and
// its moves and lift only count while it is down.

#include <gtest/gtest.h>

#include "engine/InputFixture.h"
#include "engine/automation/SyntheticFinger.h"
#include "engine/render/Camera.h"

namespace {

class SyntheticFingerTest : public test::InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    camera = Make("Camera");
    camera->transform().setPosition({0, 0, -10});
    camera->AddComponent<eng::Camera>();
  }
  // The touch list of the next frame.
  std::vector<eng::Touch> Frame() {
    Step();
    std::vector<eng::Touch> out;
    for (int i = 0; i < eng::Input::touchCount(); ++i) out.push_back(eng::Input::GetTouch(i));
    return out;
  }
  eng::GameObject* camera = nullptr;
};

TEST_F(SyntheticFingerTest, WorldPointsMapThroughTheMainCamera) {
  struct Case {
    eng::Vec3 cameraAt;
    eng::Vec2 world, pixel;
  };
  // 720 pixels show 2 world units.
  const Case cases[] = {
      {{0, 0, -10}, {0, 0}, {640, 360}},
      {{0, 0, -10}, {1, 1}, {1000, 0}},
      {{0, 0, -10}, {-0.5f, -1}, {460, 720}},
      {{2, 0.5f, -10}, {2, 0.5f}, {640, 360}},
  };
  for (const Case& c : cases) {
    camera->transform().setPosition(c.cameraAt);
    eng::Vec2 p = eng::SyntheticFinger::ScreenOf(c.world);
    EXPECT_NEAR(p.x, c.pixel.x, 1e-3f) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(p.y, c.pixel.y, 1e-3f) << c.world.x << "," << c.world.y;
  }
}

TEST_F(SyntheticFingerTest, PressMoveAndLiftReachTheTouchList) {
  eng::SyntheticFinger finger(3);
  finger.Move({0.5f, 0});  // not down: nothing
  EXPECT_TRUE(Frame().empty());
  finger.Down({0, 0});
  auto touches = Frame();
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, eng::TouchPhase::Began);
  EXPECT_NEAR(touches[0].position.x, 640, 1e-3f);
  finger.Move({1, 0});
  touches = Frame();
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, eng::TouchPhase::Moved);
  EXPECT_NEAR(touches[0].position.x, 1000, 1e-3f);
  finger.Up();
  EXPECT_FALSE(finger.down());
  touches = Frame();
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, eng::TouchPhase::Ended);
  EXPECT_NEAR(touches[0].position.x, 1000, 1e-3f) << "lifted where it was";
  finger.Up();  // already up: nothing more
  EXPECT_TRUE(Frame().empty());
}

}  // namespace
