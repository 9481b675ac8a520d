// Sprites on screen, checked by their pixels: place and size, flips, slices,
// tint, draw order and masks.
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"
#include "engine/render/SpriteMask.h"

namespace {

using eng::Sprite;
using eng::SpriteBorder;
using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;

class SpriteDraw : public test::RenderFixture {};

// 1280 x 720 with a 2-unit-high camera: 360 pixels per world unit, (0, 0) at (640, 360).
TEST_F(SpriteDraw, PixelsPerUnitAndPivotPlaceTheSprite) {
  // 100 x 50 pixels at 100 per unit: 1 x 0.5 units, 360 x 180 pixels, pivot at its bottom-left.
  SpriteAt(Sprite::Create(Solid(100, 50, kRed), {0, 0}, 100), {0.5f, -0.25f, 0});
  Draw();
  // Left edge at 640 + 180, bottom at 360 + 90; right at 1180, top at 270.
  EXPECT_EQ(At(821, 449), kRed);
  EXPECT_EQ(At(1179, 271), kRed);
  EXPECT_EQ(At(818, 400), kBlack);
  EXPECT_EQ(At(1182, 400), kBlack);
  EXPECT_EQ(At(1000, 268), kBlack);
  EXPECT_EQ(At(1000, 452), kBlack);
}

TEST_F(SpriteDraw, ScaleAndRotationFollowTheTransform) {
  auto* r = SpriteAt(Sprite::Create(Solid(100, 20, kGreen), {0, 0.5f}, 100), {0, 0, 0});
  r->transform().setLocalScale({0.5f, 1, 1});
  r->transform().setLocalEulerAngles({0, 0, 90});  // counter-clockwise: the bar points up
  Draw();
  EXPECT_EQ(At(640, 360 - 170), kGreen);  // 0.5 units up is 180 pixels
  EXPECT_EQ(At(640, 360 - 190), kBlack);
  EXPECT_EQ(At(640 + 100, 300), kBlack);
}

TEST_F(SpriteDraw, FlipsMirrorThePicture) {
  // Left half red, right half blue; pivot in the middle.
  auto tex = Picture(100, 100, [](int x, int) { return x < 50 ? kRed : kBlue; });
  struct Case {
    bool flipX, flipY, mirrorScale;
    uint32_t left;
  };
  for (Case c : {Case{false, false, false, kRed}, Case{true, false, false, kBlue}, Case{false, true, false, kRed},
                 Case{false, false, true, kBlue}, Case{true, false, true, kRed}}) {
    auto* r = SpriteAt(Sprite::Create(tex, {0.5f, 0.5f}, 100), {0, 0, 0});
    r->flipX = c.flipX;
    r->flipY = c.flipY;
    if (c.mirrorScale) r->transform().setLocalScale({-1, 1, 1});
    Draw();
    EXPECT_EQ(At(640 - 100, 360), c.left) << c.flipX << c.flipY << c.mirrorScale;
    EXPECT_EQ(At(640 + 100, 360), c.left == kRed ? kBlue : kRed);
    eng::GameObject::Destroy(&r->gameObject());
    Step();
  }
  // Up and down: top half red.
  auto vertical = Picture(100, 100, [](int, int y) { return y < 50 ? kRed : kBlue; });
  auto* r = SpriteAt(Sprite::Create(vertical, {0.5f, 0.5f}, 100), {0, 0, 0});
  r->flipY = true;
  Draw();
  EXPECT_EQ(At(640, 360 - 100), kBlue);
  EXPECT_EQ(At(640, 360 + 100), kRed);
}

TEST_F(SpriteDraw, SlicedBordersKeepTheirPixelSize) {
  // 30 x 30 with a 10-pixel blue frame around a red middle, 100 pixels per unit:
  // the frame is 0.1 units, 36 screen pixels, however far it is stretched.
  auto tex = Picture(30, 30, [](int x, int y) { return x < 10 || y < 10 || x >= 20 || y >= 20 ? kBlue : kRed; });
  auto* r = SpriteAt(Sprite::Create(tex, {0.5f, 0.5f}, SpriteBorder{10, 10, 10, 10}, 100), {0, 0, 0});
  for (eng::Vec2 size : {eng::Vec2{2, 1}, eng::Vec2{3, 0.5f}}) {
    r->SetSlicedSize(size);
    Draw();
    int left = 640 - int(size.x * 180), top = 360 - int(size.y * 180);
    EXPECT_EQ(At(left + 1, 360), kBlue);
    EXPECT_EQ(At(left + 34, 360), kBlue);
    EXPECT_EQ(At(left + 38, 360), kRed);
    EXPECT_EQ(At(640, top + 34), kBlue);
    EXPECT_EQ(At(640, top + 38), kRed);
    EXPECT_EQ(At(left - 2, 360), kBlack);
  }
}

TEST_F(SpriteDraw, TintMultipliesColourAndAlpha) {
  auto* r = SpriteAt(Sprite::Create(Solid(10, 10, test::kWhite), {0.5f, 0.5f}, 10), {0, 0, 0});
  r->color = {1, 0, 0, 0.5f};
  Draw();
  uint32_t p = At(640, 360);
  EXPECT_NEAR(int((p >> 16) & 255), 128, 2);  // half red over black
  EXPECT_EQ(p & 0xFFFF, 0u);
  // An opaque picture is copied, not blended, and still takes its tint.
  r->color = {0, 0.5f, 1, 1};
  Draw();
  p = At(640, 360);
  EXPECT_NEAR(int((p >> 8) & 255), 128, 2);
  EXPECT_EQ(p & 0xFF, 255u);
  EXPECT_EQ(p >> 16, 0xFF00u);
  // A turned one blends: its corners do not cover what lies behind.
  SpriteAt(Sprite::Create(Solid(10, 10, kGreen), {0.5f, 0.5f}, 10), {0, 0, 5}, "Behind");
  r->transform().setLocalScale({0.5f, 0.5f, 1});
  r->transform().setLocalEulerAngles({0, 0, 45});
  Draw();
  EXPECT_EQ(At(640 - 85, 360 - 85), kGreen);  // outside the turned square's corner
}

TEST_F(SpriteDraw, SortingOrderFirstThenFarToNear) {
  auto far = SpriteAt(Sprite::Create(Solid(10, 10, kRed), {0.5f, 0.5f}, 10), {0, 0, 5}, "Far");
  auto near = SpriteAt(Sprite::Create(Solid(10, 10, kGreen), {0.5f, 0.5f}, 10), {0, 0, -5}, "Near");
  Draw();
  EXPECT_EQ(At(640, 360), kGreen);  // same order: the nearer one is drawn last
  far->sortingOrder = 1;
  Draw();
  EXPECT_EQ(At(640, 360), kRed);  // a higher order wins over depth
  near->sortingOrder = 2;
  Draw();
  EXPECT_EQ(At(640, 360), kGreen);
  // Behind the camera is not seen.
  near->transform().setPosition({0, 0, -20});
  Draw();
  EXPECT_EQ(At(640, 360), kRed);
  auto order = eng::RenderPass::Visible(*camera);
  ASSERT_EQ(order.size(), 1u);
}

TEST_F(SpriteDraw, CamerasDrawInDepthOrderAndOnlyTheFirstClears) {
  SpriteAt(Sprite::Create(Solid(10, 10, kRed), {0.5f, 0.5f}, 10), {0, 0, 0});
  // A rig far away with its own camera, drawn over the game's.
  auto* rigCamera = Make("RigCamera")->AddComponent<eng::Camera>();
  rigCamera->transform().setPosition({20, 20, -30});
  rigCamera->depth = 1;
  rigCamera->clear = false;
  SpriteAt(Sprite::Create(Solid(10, 10, kBlue), {0.5f, 0.5f}, 10), {20.8f, 20, -20});
  Draw();
  EXPECT_EQ(At(640, 360), kRed);
  EXPECT_EQ(At(640 + 288, 360), kBlue);
  EXPECT_EQ(eng::Camera::main(), camera);
  camera->enabled = false;
  EXPECT_EQ(eng::Camera::main(), nullptr);  // an overlay is never the main camera
  camera->enabled = true;
  rigCamera->clear = true;
  rigCamera->background = {0, 1, 0, 1};
  Draw();
  EXPECT_EQ(At(640, 360), kGreen);  // the game's drawing is gone
  EXPECT_EQ(At(640 + 288, 360), kBlue);
}

// The mask picture's alpha rises from 0 at the left to 255 at the right.
class Masked : public SpriteDraw {
 protected:
  void Build() {
    fill = SpriteAt(Sprite::Create(Solid(256, 10, kGreen), {0.5f, 0.5f}, 100), {0, 0, 0});
    auto* m = Make("Mask")->AddComponent<eng::SpriteMask>();
    m->sprite = Sprite::Create(Picture(256, 10, [](int x, int) { return uint32_t(x) << 24; }), {0.5f, 0.5f}, 100);
    fill->mask = m;
    mask = m;
  }
  // The first screen column from the left where the fill shows, or -1.
  int FirstShown() {
    for (int x = 0; x < 1280; ++x)
      if (At(x, 360) == kGreen) return x;
    return -1;
  }
  eng::SpriteRenderer* fill = nullptr;
  eng::SpriteMask* mask = nullptr;
};

TEST_F(Masked, FillShowsWhereMaskAlphaIsAboveTheCutOff) {
  Build();
  // The picture spans 2.56 units, 921.6 pixels, from x = 179.2.
  for (float cutoff : {0.25f, 0.5f, 0.75f}) {
    mask->alphaCutoff = cutoff;
    Draw();
    float expected = 179.2f + cutoff * 921.6f;
    EXPECT_NEAR(FirstShown(), expected, 6) << cutoff;
    EXPECT_EQ(At(1095, 360), kGreen);
    EXPECT_EQ(At(1105, 360), kBlack);  // nothing beyond the picture
  }
  mask->alphaCutoff = 1;  // an empty bar
  Draw();
  EXPECT_EQ(FirstShown(), -1);
  mask->alphaCutoff = 0;
  fill->maskInteraction = eng::MaskInteraction::VisibleOutsideMask;
  Draw();
  EXPECT_NEAR(FirstShown(), 180, 2);
  EXPECT_EQ(At(1000, 360), kBlack);
}

TEST_F(Masked, TranslucentColoursSurviveTheMask) {
  Build();
  mask->alphaCutoff = 0;
  fill->color = {1, 1, 1, 0.5f};
  Draw();
  uint32_t p = At(900, 360);
  EXPECT_NEAR(int((p >> 8) & 255), 128, 3);  // half green over black
  EXPECT_EQ((p >> 16) & 255, 0u);
}

TEST_F(Masked, AHiddenMaskShowsNothingInside) {
  Build();
  mask->enabled = false;
  Draw();
  EXPECT_EQ(FirstShown(), -1);
  fill->mask = nullptr;
  Draw();
  EXPECT_NEAR(FirstShown(), 180, 2);
}

}  // namespace
