// Pictures by resource path: SVG rasterised at the density it is drawn with,
// sidecars, caching, and broken files.
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/render/TextureFilesFixture.h"

namespace {

using test::TextureFiles;

// 360 x 180 units, top half opaque red, bottom half half-transparent blue.
const char* kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='360' height='180' viewBox='0 0 360 180'>"
    "<rect x='0' y='0' width='360' height='90' fill='#ff0000'/>"
    "<rect x='0' y='90' width='360' height='90' fill='#0000ff' fill-opacity='0.5'/></svg>";

TEST_F(TextureFiles, SvgIsRasterisedAtTheDrawnDensity) {
  Write("Pics/Box.svg", kSvg);
  Write("Pics/Box.sprite.json", R"({"pivot":[0.5,0.5],"ppu":360})");
  auto sprite = eng::Sprite::Load("Pics/Box");
  ASSERT_TRUE(sprite);
  EXPECT_FLOAT_EQ(sprite->size().x, 1);
  EXPECT_FLOAT_EQ(sprite->size().y, 0.5f);
  // 720 pixels high: 360 pixels per unit, so one SVG unit is one pixel.
  auto r720 = sprite->texture()->Get(720 / 2.0f / 360);
  int w = 0, h = 0;
  SDL_QueryTexture(r720.texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 360);
  EXPECT_EQ(h, 180);
  // 1440 high: twice the pixels, from the same picture.
  auto r1440 = sprite->texture()->Get(1440 / 2.0f / 360);
  SDL_QueryTexture(r1440.texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 720);
  EXPECT_EQ(h, 360);
  EXPECT_FLOAT_EQ(r1440.scaleY, 2);
  EXPECT_EQ(eng::Texture::Load("Pics/Box"), sprite->texture());  // shared
}

TEST_F(TextureFiles, SvgDrawsItsColoursAndAlpha) {
  Write("Pics/Box.svg", kSvg);
  Write("Pics/Box.sprite.json", R"({"ppu":180})");
  SpriteAt(eng::Sprite::Load("Pics/Box"), {0, 0, 0});
  Draw();
  // 2 x 1 units: 720 x 360 pixels around the centre.
  EXPECT_EQ(At(640, 360 - 90), test::kRed);
  uint32_t half = At(640, 360 + 90);
  EXPECT_NEAR(int(half & 255), 128, 2);
  EXPECT_EQ(At(640 - 370, 360), test::kBlack);
}

TEST_F(TextureFiles, MissingAndBrokenFilesGiveNothingAndDoNotCrash) {
  Write("Pics/Broken.svg", "<svg this is not");
  Write("Pics/Bad.png", "not a png");
  Write("Pics/Ok.svg", kSvg);
  Write("Pics/Ok.sprite.json", "{ broken");
  EXPECT_EQ(eng::Sprite::Load("Pics/Missing"), nullptr);
  EXPECT_EQ(eng::Sprite::Load("Pics/Broken"), nullptr);
  EXPECT_EQ(eng::Sprite::Load("Pics/Bad"), nullptr);
  EXPECT_EQ(eng::Sprite::Load("../outside"), nullptr);
  auto ok = eng::Sprite::Load("Pics/Ok");  // the picture stands, the sidecar's defaults apply
  ASSERT_TRUE(ok);
  EXPECT_FLOAT_EQ(ok->pixelsPerUnit(), 100);
  SpriteAt(nullptr, {0, 0, 0});
  Draw();
}

// A picture is refused from the size it declares, before anything is rasterised
// (20000 x 20000 would be 1.6 GB of pixels); one inside the limit still loads.
TEST_F(TextureFiles, AnOversizedSvgIsRefusedFromItsDeclaredSize) {
  struct Case {
    const char* name;
    const char* root;
    const char* logged;  // nullptr: loads
  };
  const Case cases[] = {
      {"Huge", "width='20000' height='20000'", "declared size 20000x20000"},
      {"HugeBox", "viewBox='0 0 20000 20000'", "declared size 20000x20000"},
      {"Wide", "width='600cm' height='10'", "declared size 22677"},
      {"Flat", "width='0.5' height='90'", "declared size 0.5x90"},
      {"Unsized", "width='100%'", "no size"},
      {"Largest", "width='8192' height='2'", nullptr},
  };
  for (const Case& c : cases) {
    Write(std::string("Pics/") + c.name + ".svg", std::string("<svg xmlns='http://www.w3.org/2000/svg' ") + c.root +
                                                      "><rect width='10' height='10' fill='red'/></svg>");
    test::LogCapture log(eng::LogLevel::Warning, test::LogCapture::AndAbove);
    auto t = eng::Texture::Load(std::string("Pics/") + c.name);
    if (!c.logged) {
      ASSERT_TRUE(t) << c.name;
      EXPECT_FLOAT_EQ(t->width(), 8192);
      EXPECT_TRUE(log.lines().empty()) << log.lines().front();
      continue;
    }
    EXPECT_FALSE(t) << c.name;
    ASSERT_EQ(log.lines().size(), 1u) << c.name;
    EXPECT_EQ(log.Count(c.logged), 1) << log.lines().front();
    EXPECT_EQ(log.Count(c.name), 1) << "the line names the file: " << log.lines().front();
  }
}

TEST_F(TextureFiles, RastersAreRebuiltForANewRenderer) {
  Write("Pics/Box.svg", kSvg);
  Write("Pics/Box.sprite.json", R"({"ppu":180})");
  SpriteAt(eng::Sprite::Load("Pics/Box"), {0, 0, 0});
  Draw();
  screen = std::make_unique<eng::Offscreen>(1280, 720);
  Draw();
  EXPECT_EQ(At(640, 360 - 90), test::kRed);
}

}  // namespace
