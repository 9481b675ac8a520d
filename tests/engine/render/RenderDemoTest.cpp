// The demo scene draws every kind of drawable through both cameras, headless.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDemo.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Text.h"

namespace {

class Demo : public test::RenderFixture {
 protected:
  // This calls EngineFixture::SetUp and not RenderFixture's, whose Open would add a camera of its
  // own to the two that the demo builds. The inherited camera pointer therefore stays null in
  // these tests.
  void SetUp() override {
    EngineFixture::SetUp();
    eng::Screen::SetSize(1280, 720);
    screen = std::make_unique<eng::Offscreen>(1280, 720);
    root = eng::RenderDemo::Build();
  }
  // Whether any pixel of a world-space box differs from the background.
  bool Drawn(eng::Camera* cam, eng::Vec3 world, float half) {
    eng::Vec3 c = cam->WorldToScreenPoint(world);
    int r = int(half * cam->pixelsPerUnit());
    for (int y = int(c.y) - r; y <= int(c.y) + r; y += 2)
      for (int x = int(c.x) - r; x <= int(c.x) + r; x += 2)
        if (At(x, y) != kBackground) return true;
    return false;
  }
  // This must equal the demo's background colour, or Drawn would find something everywhere; the
  // check at (640, 700) guards against that.
  static constexpr uint32_t kBackground = 0xFFFFEDCC;
  eng::GameObject* root = nullptr;
};

TEST_F(Demo, EveryDrawableKindIsOnScreen) {
  Steps(100);
  Draw();
  auto cameras = eng::Camera::AllInDrawOrder();
  // The count is asserted first because both entries are indexed next.
  ASSERT_EQ(cameras.size(), 2u);
  eng::Camera* game = cameras[0];
  eng::Camera* views = cameras[1];
  EXPECT_EQ(game, eng::Camera::main());
  EXPECT_EQ(At(640, 700), kBackground);
  // One of each kind, looked up by its object.
  auto centre = [&](const char* path) { return root->FindChild(path)->transform().position(); };
  EXPECT_TRUE(Drawn(game, centre("Arrow"), 0.05f));
  EXPECT_TRUE(Drawn(game, centre("Panel"), 0.05f));
  EXPECT_TRUE(Drawn(game, centre("Bar"), 0.05f));
  EXPECT_TRUE(Drawn(game, centre("Figure"), 0.1f));
  // The line is sampled at a fixed world point, so this must follow if its corner moves in the
  // demo.
  EXPECT_TRUE(Drawn(game, {-1.3f, -0.55f, 0}, 0.02f));  // the line's corner
  EXPECT_TRUE(Drawn(views, centre("Views/Badge"), 0.05f));
  EXPECT_GT(root->FindChild("Sparks")->GetComponent<eng::ParticleSystem>()->particleCount(), 10);
  EXPECT_FALSE(root->FindChild("Panel/Title")->GetComponent<eng::Text>()->text.empty());
  EXPECT_TRUE(root->FindChild("Bar/Mask")->GetComponent<eng::SpriteMask>());
}

TEST_F(Demo, AScreenshotIsSavedAsPng) {
  Steps(3);
  Draw();
  auto file = std::filesystem::temp_directory_path() / "tz_demo_test.png";
  ASSERT_TRUE(eng::Graphics::SavePng(file.string()));
  // The lower bound on the size catches a file that was created but holds next to nothing.
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
  std::filesystem::remove(file);
}

}  // namespace
