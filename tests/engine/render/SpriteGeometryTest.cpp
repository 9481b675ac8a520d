#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/render/Offscreen.h"
#include "engine/render/SpriteGeometry.h"

namespace {

using eng::LocalRect;
using eng::Sprite;
using eng::SpriteBorder;
using eng::SpriteLayout;
using eng::Vec2;

// Pictures need no renderer for their geometry.
std::shared_ptr<eng::Texture> Blank(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto t = eng::Texture::FromSurface(s, "blank");
  SDL_FreeSurface(s);
  return t;
}

void ExpectRect(const LocalRect& r, float x0, float y0, float x1, float y1) {
  EXPECT_NEAR(r.x0, x0, 1e-5f);
  EXPECT_NEAR(r.y0, y0, 1e-5f);
  EXPECT_NEAR(r.x1, x1, 1e-5f);
  EXPECT_NEAR(r.y1, y1, 1e-5f);
}

TEST(SpriteGeometry, SizeComesFromPixelsPerUnitAndPivotPlacesIt) {
  struct Case {
    int w, h;
    float ppu;
    Vec2 pivot;
    LocalRect expected;
  };
  const Case cases[] = {
      {200, 100, 100, {0.5f, 0.5f}, {-1, -0.5f, 1, 0.5f}},
      {200, 100, 100, {0, 0}, {0, 0, 2, 1}},
      {200, 100, 50, {1, 1}, {-4, -2, 0, 0}},
      {360, 720, 360, {0.5f, 0}, {-0.5f, 0, 0.5f, 2}},
      {100, 40, 200, {0.25f, 0.75f}, {-0.125f, -0.15f, 0.375f, 0.05f}},
  };
  for (const Case& c : cases) {
    auto s = Sprite::Create(Blank(c.w, c.h), c.pivot, c.ppu);
    EXPECT_NEAR(s->size().x, c.w / c.ppu, 1e-5f);
    EXPECT_NEAR(s->size().y, c.h / c.ppu, 1e-5f);
    ExpectRect(eng::SpriteBounds(*s, {}), c.expected.x0, c.expected.y0, c.expected.x1, c.expected.y1);
  }
}

TEST(SpriteGeometry, CreateSpriteWithoutDensityIsOneUnitHigh) {
  auto s = eng::CreateSprite(Blank(300, 150), {0.5f, 0.5f});
  EXPECT_FLOAT_EQ(s->size().y, 1);
  EXPECT_FLOAT_EQ(s->size().x, 2);
  auto b = eng::CreateSprite(Blank(300, 150), {0.5f, 0.5f}, SpriteBorder{10, 10, 10, 10});
  EXPECT_FLOAT_EQ(b->pixelsPerUnit(), 150);
  EXPECT_FLOAT_EQ(b->border().left, 10);
}

TEST(SpriteGeometry, SlicedBordersKeepTheirSizeWhenStretched) {
  // 120 x 90 picture, borders l=10 b=20 r=30 t=40 units, 10 units per local unit.
  auto s = Sprite::Create(Blank(120, 90), {0, 0}, SpriteBorder{10, 20, 30, 40}, 10);
  for (Vec2 size : {Vec2{12, 9}, Vec2{50, 30}, Vec2{200, 7.5f}}) {
    auto pieces = eng::SpritePieces(*s, {true, size, false, false});
    ASSERT_EQ(pieces.size(), 9u);
    // Bottom-left corner: 1 x 2 local units, from the picture's bottom-left 10 x 20.
    ExpectRect(pieces[0].local, 0, 0, 1, 2);
    EXPECT_FLOAT_EQ(pieces[0].source.x, 0);
    EXPECT_FLOAT_EQ(pieces[0].source.y, 70);  // rows of a picture run top-down
    EXPECT_FLOAT_EQ(pieces[0].source.w, 10);
    EXPECT_FLOAT_EQ(pieces[0].source.h, 20);
    // Top-right corner: 3 x 4 local units at the far corner.
    ExpectRect(pieces[8].local, size.x - 3, size.y - 4, size.x, size.y);
    EXPECT_FLOAT_EQ(pieces[8].source.x, 90);
    EXPECT_FLOAT_EQ(pieces[8].source.y, 0);
    // The middle takes the rest, from the picture's middle.
    ExpectRect(pieces[4].local, 1, 2, size.x - 3, size.y - 4);
    EXPECT_FLOAT_EQ(pieces[4].source.w, 80);
    EXPECT_FLOAT_EQ(pieces[4].source.h, 30);
  }
}

TEST(SpriteGeometry, BordersLargerThanTheSizeShrinkAlike) {
  auto s = Sprite::Create(Blank(100, 100), {0, 0}, SpriteBorder{30, 30, 10, 10}, 10);
  auto pieces = eng::SpritePieces(*s, {true, {2, 8}, false, false});
  // Across, 3 + 1 units of border share 2 units: 1.5 and 0.5, no middle column.
  ASSERT_EQ(pieces.size(), 6u);
  ExpectRect(pieces[0].local, 0, 0, 1.5f, 3);
  ExpectRect(pieces[1].local, 1.5f, 0, 2, 3);
}

TEST(SpriteGeometry, FlipsMirrorAroundThePivot) {
  auto s = Sprite::Create(Blank(200, 100), {0.25f, 0.2f}, 100);  // 2 x 1, pivot at (0.5, 0.2)
  ExpectRect(eng::SpriteBounds(*s, {}), -0.5f, -0.2f, 1.5f, 0.8f);
  ExpectRect(eng::SpriteBounds(*s, {false, {}, true, false}), -1.5f, -0.2f, 0.5f, 0.8f);
  ExpectRect(eng::SpriteBounds(*s, {false, {}, false, true}), -0.5f, -0.8f, 1.5f, 0.2f);
  ExpectRect(eng::SpriteBounds(*s, {false, {}, true, true}), -1.5f, -0.8f, 0.5f, 0.2f);
  // A flipped sliced sprite puts the left border's piece on the right.
  auto b = Sprite::Create(Blank(100, 100), {0, 0}, SpriteBorder{10, 10, 30, 10}, 10);
  auto pieces = eng::SpritePieces(*b, {true, {20, 10}, true, false});
  ExpectRect(pieces[0].local, -1, 0, 0, 1);  // source x 0..10 (left border) now at the right end
  EXPECT_FLOAT_EQ(pieces[0].source.x, 0);
}

}  // namespace
