// Camera geometry at both orientations, and the orientation code.
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"

namespace {

struct Size {
  int w, h;
};

class CameraGeometry : public test::RenderFixture, public ::testing::WithParamInterface<Size> {
 protected:
  void SetUp() override { Open(GetParam().w, GetParam().h); }
};

TEST_P(CameraGeometry, WorldAndScreenRoundTrip) {
  camera->transform().setPosition({20, 20, -30});
  const Size s = GetParam();
  float ppu = s.h / 2.0f;  // two world units from the bottom to the top
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), ppu);
  // The camera's centre is the screen's centre; y grows downwards on screen.
  eng::Vec3 c = camera->WorldToScreenPoint({20, 20, -20});
  EXPECT_FLOAT_EQ(c.x, s.w / 2.0f);
  EXPECT_FLOAT_EQ(c.y, s.h / 2.0f);
  EXPECT_FLOAT_EQ(c.z, 10);
  eng::Vec3 up = camera->WorldToScreenPoint({20.5f, 21, 0});
  EXPECT_FLOAT_EQ(up.x, s.w / 2.0f + 0.5f * ppu);
  EXPECT_FLOAT_EQ(up.y, 0);
  for (eng::Vec3 w : {eng::Vec3{20, 20, 0}, eng::Vec3{19.1f, 20.7f, 3}, eng::Vec3{21.3f, 19.2f, -25}}) {
    eng::Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(w));
    EXPECT_NEAR(back.x, w.x, 1e-4f);
    EXPECT_NEAR(back.y, w.y, 1e-4f);
    EXPECT_NEAR(back.z, w.z, 1e-4f);
  }
  // Viewport corners are the screen's corners.
  eng::Vec3 topLeft = camera->ViewportToWorldPoint({0, 0, 10});
  EXPECT_FLOAT_EQ(topLeft.x, camera->xLeft());
  EXPECT_FLOAT_EQ(topLeft.y, 21);
  // The edges: width over height of the screen, in units of the 2-unit height.
  float half = float(s.w) / float(s.h);
  EXPECT_FLOAT_EQ(camera->xLeft(), 20 - half);
  EXPECT_FLOAT_EQ(camera->xRight(), 20 + half);
  EXPECT_EQ(eng::Screen::orientation(), s.h > s.w ? eng::Screen::kPortrait : eng::Screen::kLandscape);
}

TEST_P(CameraGeometry, APointAtTheScreenEdgeDrawsAtTheEdge) {
  auto* r = SpriteAt(eng::Sprite::Create(Solid(10, 10, test::kRed), {0, 0.5f}, 100), {camera->xLeft(), 0, 0});
  Draw();
  EXPECT_EQ(At(0, GetParam().h / 2), test::kRed);
  r->transform().setPosition({camera->xRight() - 0.1f, 0, 0});
  Draw();
  EXPECT_EQ(At(GetParam().w - 1, GetParam().h / 2), test::kRed);
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, CameraGeometry,
                         ::testing::Values(Size{1280, 720}, Size{720, 1280}, Size{2560, 1440}, Size{1080, 2340}));

TEST(ScreenOrientation, ChangesAreReportedOnce) {
  eng::Screen::SetSize(1280, 720);
  std::vector<int> heard;
  int id = eng::Screen::AddOrientationListener([&](int code) { heard.push_back(code); });
  eng::Screen::SetSize(1920, 1080);  // still landscape
  eng::Screen::SetSize(720, 1280);
  eng::Screen::SetSize(700, 1300);
  eng::Screen::SetSize(1280, 720);
  eng::Screen::RemoveOrientationListener(id);
  eng::Screen::SetSize(720, 1280);
  EXPECT_EQ(heard, (std::vector<int>{eng::Screen::kPortrait, eng::Screen::kLandscape}));
  eng::Screen::SetSize(1280, 720);
}

}  // namespace
