// The ad views as drawn: the frame is rendered offscreen and its pixels read
// where the layout puts each part. With TZ_SHOTS=DIR the frames are saved as
// DIR/adviews-<view>-<w>x<h>.png for people to look at.

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Views/Screens/AdUnits/AdViewsFixture.h"
#include "sdk/Views/Screens/AdUnits/ViewBanner.h"
#include "sdk/Views/Screens/AdUnits/ViewBannerFon.h"
#include "sdk/Views/Screens/AdUnits/ViewInterstitial.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {
namespace {

constexpr uint32_t kIcon = 0xe0453a, kScreen = 0x2f6fd6, kGame = 0x6a8f3c, kStrip = 0xfff2cc;

class AdViewsDrawnTest : public AdViewsFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    screenWidth = GetParam().first, screenHeight = GetParam().second;
    AdViewsFixture::SetUp();
    auto* go = eng::GameObject::Create("Main Camera");
    go->transform().setPosition({0, 0, -10});
    auto* game = go->AddComponent<eng::Camera>();
    game->background = {float(kGame >> 16 & 0xff) / 255, float(kGame >> 8 & 0xff) / 255, float(kGame & 0xff) / 255, 1};
    creative.description = "Brush, fill and polish the teeth of twenty friendly animals in a bright clinic";
    creative.icon = Picture(256, 256, "drawn icon", kIcon);
    creative.screen = Picture(1024, 500, "drawn screen", kScreen);
    ViewAdUnits::Set(256, 500, 1024);
    offscreen = std::make_unique<eng::Offscreen>(screenWidth, screenHeight);
    ASSERT_TRUE(offscreen->ok());
    room.height = 0.06f;  // a banner narrower than every screen here: the strip shows at its sides
    Build();
  }
  void TearDown() override {
    offscreen.reset();
    AdViewsFixture::TearDown();
  }
  void Draw(const std::string& view) {
    eng::RenderPass::DrawFrame();
    if (const char* dir = std::getenv("TZ_SHOTS"))
      eng::Graphics::SavePng(std::string(dir) + "/adviews-" + view + "-" + std::to_string(screenWidth) + "x" +
                             std::to_string(screenHeight) + ".png");
  }
  // The drawn colour (0xRRGGBB) at a world point of the views.
  uint32_t ColourAt(eng::Vec3 world) const {
    eng::Vec2 px = ScreenOf(world);
    return offscreen->Pixel(int(px.x), int(px.y)) & 0xffffff;
  }
  std::string Where() const { return std::to_string(screenWidth) + "x" + std::to_string(screenHeight); }

  std::unique_ptr<eng::Offscreen> offscreen;
};

TEST_P(AdViewsDrawnTest, TheInterstitialDrawsItsPicturesWhereItsTapAreasAre) {
  ViewsFullScreens* layer = TambroViews::_this()->mc_viewsFullScreens;
  ViewInterstitial* view = layer->mc_viewInterstitial;
  ViewInterstitial::_this()->Show(&creative, &listener, kClickPath, 3);
  Steps(30);
  Draw("interstitial");
  auto box = [](eng::SpriteRenderer* r) { return r->gameObject().GetComponent<eng::BoxCollider2D>(); };
  EXPECT_EQ(ColourAt(Centre(*box(view->mh_spRenScreen))), kScreen) << Where();
  EXPECT_EQ(ColourAt(Centre(*box(view->mh_spRenIcon))), kIcon) << Where();
  // Nothing of the game shows through, to the last pixel of every edge.
  for (int x : {0, screenWidth / 2, screenWidth - 1})
    for (int y : {0, screenHeight / 2, screenHeight - 1})
      EXPECT_NE(offscreen->Pixel(x, y) & 0xffffff, kGame) << Where() << " at pixel " << x << ", " << y;
  // The countdown's number is drawn on the close button, not the close icon.
  EXPECT_TRUE(view->mh_butQuit->mh_text->shown());
  EXPECT_FALSE(view->mh_butQuitIcon->shown());
}

TEST_P(AdViewsDrawnTest, TheBannerAndItsStripAreDrawnAtTheBottomOverTheGame) {
  facade->BannerFonColor(
      {float(kStrip >> 16 & 0xff) / 255, float(kStrip >> 8 & 0xff) / 255, float(kStrip & 0xff) / 255, 1});
  creative.screen = Picture(300, 150, "drawn banner picture", kScreen);
  creative.icon = Picture(150, 150, "drawn banner icon", kIcon);
  ViewBanner::_this()->Show(&creative, &listener, kClickPath);
  Steps(2);
  Draw("banner");
  ViewBanner* banner = TambroViews::_this()->mc_ViewBanner;
  ViewBannerFon* fon = TambroViews::_this()->mc_ViewBannerFon;
  float h = banner->m_bannerHeight;
  eng::Vec3 base = banner->mh_trans->position();
  Rect s = ScreenRect();
  EXPECT_EQ(ColourAt({base.x - 3.2f * h + 0.5f * h, base.y + h / 2, base.z}), kScreen) << Where() << ": picture";
  EXPECT_EQ(ColourAt({base.x + 3.2f * h - 1.51f * h, base.y + h / 2, base.z}), kIcon) << Where() << ": icon";
  float stripY = fon->mh_trans->position().y + fon->height() / 2;
  EXPECT_EQ(ColourAt({s.left + 0.01f, stripY, base.z}), kStrip) << Where() << ": strip";
  EXPECT_EQ(offscreen->Pixel(screenWidth - 1, int(ScreenOf({0, stripY, 0}).y)) & 0xffffff, kStrip)
      << Where() << ": the strip's last pixel column";
  EXPECT_EQ(ColourAt({s.left + 0.01f, stripY + fon->height(), base.z}), kGame) << Where() << ": above the strip";
}

// The development backend's creatives: pictures and icons of other pixel sizes than the sizes
// it announces. Each is drawn the size of the room it is laid out in.
constexpr int kServedIcon = 128;

TEST_P(AdViewsDrawnTest, TheBackendsBannerCreativesStayInsideTheBanner) {
  ViewAdUnits::Set(100, 640, 100, 100, 540);
  struct Case {
    int pictureWidth;
    uint32_t atIcon;  // a picture as wide as the banner is shown alone, over the icon's place
  };
  for (Case c : {Case{640, kScreen}, Case{300, kIcon}}) {
    creative.screen = Picture(c.pictureWidth, 100, "served banner picture", kScreen);
    creative.icon = Picture(kServedIcon, kServedIcon, "served banner icon", kIcon);
    ViewBanner::_this()->Show(&creative, &listener, kClickPath);
    Steps(2);
    Draw("banner-served-" + std::to_string(c.pictureWidth));
    ViewBanner* banner = TambroViews::_this()->mc_ViewBanner;
    float h = banner->m_bannerHeight;
    eng::Vec3 base = banner->mh_trans->position();
    std::string what = Where() + ", picture " + std::to_string(c.pictureWidth) + " wide";
    EXPECT_EQ(ColourAt({base.x - 3.2f * h + 0.5f * h, base.y + h / 2, base.z}), kScreen) << what << ": picture";
    EXPECT_EQ(ColourAt({base.x + 3.2f * h - 1.51f * h, base.y + h / 2, base.z}), c.atIcon) << what << ": icon";
    for (float x : {-3.2f * h + 0.5f * h, 3.2f * h - 1.51f * h}) {
      uint32_t above = ColourAt({base.x + x, base.y + 1.1f * h, base.z});
      EXPECT_NE(above, kIcon) << what << ": above the banner at x " << x;
      EXPECT_NE(above, kScreen) << what << ": above the banner at x " << x;
    }
  }
}

TEST_P(AdViewsDrawnTest, TheBackendsInterstitialCreativesLeaveTheTextsClear) {
  ViewAdUnits::Set(180, 1024, 768);
  creative.screen = Picture(768, 1024, "served inter picture", kScreen);
  creative.icon = Picture(kServedIcon, kServedIcon, "served inter icon", kIcon);
  ViewsFullScreens* layer = TambroViews::_this()->mc_viewsFullScreens;
  ViewInterstitial* view = layer->mc_viewInterstitial;
  ViewInterstitial::_this()->Show(&creative, &listener, kClickPath, 0);
  Steps(30);
  Draw("interstitial-served");
  Rect s = ScreenRect();
  bool portrait = screenHeight > screenWidth;
  // Beside the title and beside the description no picture shows.
  for (eng::Text* text : {view->mh_textTitle, view->mh_textDesc}) {
    eng::Vec3 at = text->transform().position();
    EXPECT_NE(ColourAt({s.left + 0.03f, at.y, at.z}), kScreen) << Where() << ": beside " << text->text;
  }
  // The icon is drawn the height its orientation gives it, nearly to its edges.
  float half = (portrait ? 0.233f : 0.38f) / 2;
  eng::Vec3 icon = view->mh_spRenIcon->transform().position();
  for (float dy : {-0.9f * half, 0.9f * half})
    EXPECT_EQ(ColourAt({icon.x, icon.y + dy, icon.z}), kIcon) << Where() << ": icon at " << dy;
  EXPECT_NE(ColourAt({icon.x, icon.y + 1.1f * half, icon.z}), kIcon) << Where() << ": above the icon";
}

INSTANTIATE_TEST_SUITE_P(Screens, AdViewsDrawnTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{720, 1280}),
                         [](const auto& p) {
                           return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });

}  // namespace
}  // namespace test
