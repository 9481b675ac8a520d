// The own network's downloads from the development backend's content paths.

#include <gtest/gtest.h>

#include "sdk/Net/NetFixture.h"

namespace test {
namespace {

class NetDownloadsTest : public NetFixture {
 protected:
  // The size is part of the path: Picture(64, 32, "icon") ends in /content/pic/64x32/icon.png, and
  // the tests expect a texture of that size back.
  std::string Picture(int w, int h, const char* name) {
    return backend().url() + "/content/pic/" + std::to_string(w) + "x" + std::to_string(h) + "/" + name + ".png";
  }
  INetRequestLoadSprite& loads() { return *NetRequest::_thisLoadSprite(); }
};

TEST_F(NetDownloadsTest, ATextureComesOneFrameAfterItsDownload) {
  std::shared_ptr<eng::Texture> texture;
  int calls = 0;
  loads().LoadTexture(Picture(64, 32, "icon"), [&](std::shared_ptr<eng::Texture> t) {
    texture = std::move(t);
    ++calls;
  });
  // Settle checks before it steps, so it returns as soon as nothing is in flight and the handler
  // has had no further frame to run in.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(calls, 0);  // the download ended this frame
  Step();
  ASSERT_EQ(calls, 1);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 64);
  EXPECT_EQ(texture->height(), 32);
}

TEST_F(NetDownloadsTest, ASpriteCoversTheTextureWithItsPivotAndPixelsPerUnit) {
  struct Case {
    bool withPivot;
    // Without a pivot argument the other overload is called, and the sprite must then have its
    // pivot in the middle, 0.5 by 0.5.
    eng::Vec2 pivot;
  } cases[] = {{false, {0.5f, 0.5f}}, {true, {0, 1}}};
  for (const Case& c : cases) {
    // Declared inside the loop so that each case starts from null; otherwise the first case's
    // sprite would end the second wait at once.
    eng::SpritePtr sprite;
    auto keep = [&sprite](eng::SpritePtr s) { sprite = std::move(s); };
    if (c.withPivot)
      loads().LoadSprite(Picture(80, 40, "screen"), 40, c.pivot, keep);
    else
      loads().LoadSprite(Picture(80, 40, "screen"), 40, keep);
    ASSERT_TRUE(StepUntil([&sprite] { return sprite != nullptr; }));
    EXPECT_EQ(sprite->rect().x, 0);
    EXPECT_EQ(sprite->rect().y, 0);
    EXPECT_EQ(sprite->rect().w, 80);
    EXPECT_EQ(sprite->rect().h, 40);
    EXPECT_EQ(sprite->pixelsPerUnit(), 40);
    EXPECT_EQ(sprite->pivot().x, c.pivot.x);
    EXPECT_EQ(sprite->pivot().y, c.pivot.y);
    // 80 pixels at 40 pixels per unit make a sprite 2 units wide.
    EXPECT_FLOAT_EQ(sprite->size().x, 2);
  }
}

TEST_F(NetDownloadsTest, AVideoArrivesAsItsBytes) {
  std::vector<std::shared_ptr<const std::string>> videos;
  auto keep = [&videos](std::shared_ptr<const std::string> v) { videos.push_back(std::move(v)); };
  loads().LoadVideo(backend().url() + "/content/video/clip-a", keep);
  loads().LoadVideo(backend().url() + "/content/video/clip-a", keep);
  loads().LoadVideo(backend().url() + "/content/video/clip-b", keep);
  ASSERT_TRUE(StepUntil([&videos] { return videos.size() == 3; }));
  for (const auto& v : videos) {
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->size(), 256u * 1024);
  }
  // The list is in the order the handlers ran, and these comparisons count on that being the order
  // of the calls: clip-a, clip-a, clip-b.
  EXPECT_EQ(*videos[0], *videos[1]);
  EXPECT_NE(*videos[0], *videos[2]);
}

TEST_F(NetDownloadsTest, AFailedDownloadHandsNothing) {
  backend().SetFault("/content/pic/64x64/missing.png", {{"fault", "status"}, {"status", 404}});
  backend().SetFault("/content/pic/64x64/huge.png", {{"fault", "png_huge"}});
  backend().SetFault("/content/video/gone", {{"fault", "reset"}});
  int nothing = 0, something = 0;
  // The conditional picks one of the two counters itself, not a copy, so the increment lands on
  // that counter.
  auto count = [&](bool got) { ++(got ? something : nothing); };
  loads().LoadTexture(Picture(64, 64, "missing"), [&](std::shared_ptr<eng::Texture> t) { count(t != nullptr); });
  loads().LoadSprite(Picture(64, 64, "huge"), 100, [&](eng::SpritePtr s) { count(s != nullptr); });
  loads().LoadVideo(backend().url() + "/content/video/gone",
                    [&](std::shared_ptr<const std::string> v) { count(v != nullptr); });
  // The fourth load succeeds, but counts as something only when its scale is 100; a sprite with
  // another scale would give 4 and 0 below.
  loads().LoadSprite(Picture(64, 64, "fine"), 0, [&](eng::SpritePtr s) { count(s && s->pixelsPerUnit() == 100); });
  // Waiting for the sum makes a failed download prove that its handler is called, with null; a
  // failure that stayed silent would leave the sum below 4 until the wait runs out.
  ASSERT_TRUE(StepUntil([&] { return nothing + something == 4; }));
  EXPECT_EQ(nothing, 3);
  EXPECT_EQ(something, 1);  // a sprite asked with 0 pixels per unit gets the default
}

}  // namespace
}  // namespace test
