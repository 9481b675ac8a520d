/*
 * Builds the SDK's views over a game camera of its own and checks the banner and the strip behind
 * it by geometry and by touch. The fixture sets the plug-in's height and offsets, the banner is
 * shown through its view, a frame is stepped, and the rectangles read back from the transforms are
 * compared with numbers worked out from those settings. Blocking is judged from the game's side: a
 * point of the views' world is carried over screen pixels into the game's world and tested against
 * its colliders. The views must be built before their pointers are read, and a gravity goes to the
 * facade and the view together.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Views/Screens/AdUnits/AdViewsFixture.h"
#include "sdk/Views/Screens/AdUnits/ViewBanner.h"
#include "sdk/Views/Screens/AdUnits/ViewBannerFon.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {
namespace {

using Heard = std::vector<std::string>;

class ViewBannerTest : public AdViewsFixture {
 protected:
  // The views' world is two units high, so a fraction of the screen doubles on its way into it:
  // 0.08 gives a banner 0.16 high.
  static constexpr float kHeight = 0.08f;  // of the screen height

  void SetUp() override {
    AdViewsFixture::SetUp();
    room.height = kHeight;
    // Offsets from the edge, also fractions of the screen height. All six differ, so an offset
    // taken for the wrong gravity shows up as a wrong position.
    room.extra = {{EGravity::TOP, 0.02f},        {EGravity::BOTTOM, 0.03f},       {EGravity::TOP_LEFT, 0.01f},
                  {EGravity::TOP_RIGHT, 0.015f}, {EGravity::BOTTOM_LEFT, 0.025f}, {EGravity::BOTTOM_RIGHT, 0.005f}};
    // The game's camera, away from the world's middle: the blockers must follow it.
    auto* go = eng::GameObject::Create("Main Camera");
    go->transform().setPosition({3, -2, -10});
    game = go->AddComponent<eng::Camera>();
  }
  void BuildBanner(bool bannerIsUse = true, EGravity::E gravity = EGravity::BOTTOM, bool kidsMode = false) {
    Build(bannerIsUse, gravity, kidsMode);
    // Valid only after Build, which brings the views into being; the tests reach both objects
    // through these pointers.
    banner = TambroViews::_this()->mc_ViewBanner;
    fon = TambroViews::_this()->mc_ViewBannerFon;
  }
  void ShowBanner() {
    ViewBanner::_this()->Show(&creative, &listener, kClickPath);
    Step();
  }
  // As the banner scheduler does: the facade's gravity first, then the view's.
  void Gravity(EGravity::E g) {
    facade->BannerSetGravity(g);
    ViewBanner::_this()->SetGravity(g);
  }
  // The banner, 6.4 h wide and h high from its transform's bottom centre.
  Rect BannerRect() const {
    // The height is read from the view, so the rectangle follows whatever size the banner chose:
    // 0.16 high makes it 1.024 wide, 0.512 to each side.
    float h = banner->m_bannerHeight;
    eng::Vec3 p = banner->mh_trans->position();
    return {p.x - 3.2f * h, p.y, p.x + 3.2f * h, p.y + h};
  }
  // Left and right come from the screen's half width, not from the strip's sprite or boxes. That
  // the blockers really reach both edges is shown by the touch probes, not by this rectangle.
  Rect StripRect() const {
    eng::Vec3 p = fon->mh_trans->position();
    return {p.x - HalfWidth(), p.y, p.x + HalfWidth(), p.y + fon->height()};
  }
  // What a finger at this point of the views' screen touches in the game's world.
  eng::BoxCollider* GameHit(eng::Vec3 viewsPoint) const {
    // The two cameras stand in different places, so pixels are the only coordinates they share:
    // views' world to pixels, then pixels to the game's world.
    eng::Vec3 px = TambroViews::_this()->_camera()->WorldToScreenPoint(viewsPoint);
    eng::Vec3 origin = game->ScreenToWorldPoint({px.x, px.y, 0});
    eng::RaycastHit hit;
    // The ray runs 20 units along +z from the game camera's side. A miss gives null, which the
    // tests read as a touch that reaches the game.
    return eng::Physics::Raycast(origin, {0, 0, 1}, 20, hit) ? hit.collider : nullptr;
  }
  // The 2D twin of GameHit. It asks for a box over a point, so depth plays no part and only x and
  // y are passed on.
  eng::BoxCollider2D* GameHit2D(eng::Vec3 viewsPoint) const {
    eng::Vec3 px = TambroViews::_this()->_camera()->WorldToScreenPoint(viewsPoint);
    eng::Vec3 w = game->ScreenToWorldPoint({px.x, px.y, 0});
    return eng::Physics2D::OverlapPoint({w.x, w.y});
  }

  eng::Camera* game = nullptr;
  ViewBanner* banner = nullptr;
  ViewBannerFon* fon = nullptr;
};

// The expected edge and side are written out for each gravity instead of being derived from it, so
// the test does not repeat the logic it checks.
struct GravityCase {
  EGravity::E gravity;
  int side;  // -1 at the left edge, 0 centred, 1 at the right edge
  bool top;
};
// GoogleTest finds this by the argument's type and uses it to print the parameter, so it has to
// stay in the namespace of GravityCase.
void PrintTo(const GravityCase& c, std::ostream* o) { *o << EGravity::ToString(c.gravity); }

class ViewBannerGravityTest : public ViewBannerTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(ViewBannerGravityTest, AtEverySizeTheBannerSitsInItsCornerInsideTheStripAndTheBlockersCoverTheStrip) {
  const GravityCase c = GetParam();
  BuildBanner(true, c.gravity);
  ShowBanner();
  for (auto [w, hpx] : kScreenSizes) {
    Resize(w, hpx);
    // Set again after every resize, so what is measured is the layout after a size change followed
    // by a gravity change.
    Gravity(c.gravity);
    std::string where = std::to_string(w) + "x" + std::to_string(hpx) + " " + EGravity::ToString(c.gravity);
    // As high as the plug-in's banner, or less where 6.4 of that height would not fit across.
    const float h = std::min(2 * kHeight, 2 * HalfWidth() / 6.4f), extra = 2 * room.extra[c.gravity];
    // An ASSERT, because every rectangle below is built on this height. With 0.16 the banner needs
    // 1.024 units across; on a narrower screen the width decides and the banner gets lower.
    ASSERT_FLOAT_EQ(banner->m_bannerHeight, h) << where;
    Rect screen = ScreenRect(), b = BannerRect(), strip = StripRect();
    EXPECT_TRUE(screen.Holds(b)) << where;
    if (c.top)
      EXPECT_NEAR(b.top, screen.top - extra, 1e-4f) << where;
    else
      EXPECT_NEAR(b.bottom, screen.bottom + extra, 1e-4f) << where;
    float centre = Root().x;
    // The gap that has to vanish: to the left edge, to the right edge, or between the banner's
    // middle and the screen's.
    float x = c.side < 0 ? b.left - screen.left : c.side > 0 ? screen.right - b.right : (b.left + b.right) / 2 - centre;
    EXPECT_NEAR(x, 0, 1e-4f) << where;
    // Each rectangle holding the other means that they coincide.
    EXPECT_TRUE(BoxRect(*banner->mh_coll2DRedirect).Holds(b) && b.Holds(BoxRect(*banner->mh_coll2DRedirect)))
        << where << ": the tap area is the banner";
    // The strip: the whole width, the banner's height and its offset, at the banner's edge.
    EXPECT_NEAR(strip.left, screen.left, 1e-4f) << where;
    EXPECT_NEAR(strip.right, screen.right, 1e-4f) << where;
    // Uses the plug-in's full height, not h: the strip keeps its height even where the banner had
    // to shrink. For BOTTOM that is 0.16 + 0.06 = 0.22, for TOP 0.16 + 0.04 = 0.20.
    EXPECT_NEAR(strip.top - strip.bottom, 2 * kHeight + extra, 1e-4f) << where;
    EXPECT_NEAR(c.top ? strip.top : strip.bottom, c.top ? screen.top : screen.bottom, 1e-4f) << where;
    EXPECT_TRUE(strip.Holds(b)) << where;
    // The game's touches: blocked over the strip, edge to edge, and nowhere else.
    float z = Root().z;
    // Both probes sit 0.01 from the strip's inner edge, one on each side. That edge is the strip's
    // bottom when it hangs from the top, and its top otherwise.
    float inside = c.top ? strip.bottom + 0.01f : strip.top - 0.01f;
    float outside = c.top ? strip.bottom - 0.01f : strip.top + 0.01f;
    for (float px : {screen.left + 0.01f, centre, screen.right - 0.01f}) {
      EXPECT_EQ(GameHit({px, inside, z}), fon->mh_collider_3D) << where << " at x " << px;
      EXPECT_EQ(GameHit2D({px, inside, z}), fon->mh_collider_2D) << where << " at x " << px;
      EXPECT_EQ(GameHit({px, outside, z}), nullptr) << where << " at x " << px;
      EXPECT_EQ(GameHit2D({px, outside, z}), nullptr) << where << " at x " << px;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Gravities, ViewBannerGravityTest,
                         ::testing::Values(GravityCase{EGravity::TOP, 0, true}, GravityCase{EGravity::BOTTOM, 0, false},
                                           GravityCase{EGravity::TOP_LEFT, -1, true},
                                           GravityCase{EGravity::TOP_RIGHT, 1, true},
                                           GravityCase{EGravity::BOTTOM_LEFT, -1, false},
                                           GravityCase{EGravity::BOTTOM_RIGHT, 1, false}),
                         [](const auto& p) { return EGravity::ToString(p.param.gravity); });

// The views stay put while the game camera moves, so the same views' point lands elsewhere in the
// game's world. It must still meet the blockers once a frame has passed.
TEST_F(ViewBannerTest, TheBlockersFollowTheGameCameraWhenItMoves) {
  BuildBanner();
  Rect strip = StripRect();
  eng::Vec3 inside{Root().x, strip.bottom + 0.02f, Root().z};
  ASSERT_EQ(GameHit(inside), fon->mh_collider_3D);
  game->transform().setPosition({-7, 4, -10});  // the waiting room scrolls
  Step();
  EXPECT_EQ(GameHit(inside), fon->mh_collider_3D);
  EXPECT_EQ(GameHit2D(inside), fon->mh_collider_2D);
}

TEST_F(ViewBannerTest, AStandardBannerIsDrawnHHighAndATapOpensTheProductAndLeavesItShown) {
  BuildBanner();
  creative.screen = Picture(300, 150, "banner picture");
  creative.icon = Picture(150, 150, "banner icon");
  ShowBanner();
  ASSERT_TRUE(banner->gameObject().activeSelf());
  EXPECT_TRUE(banner->mh_objTypeStandart->activeSelf());
  EXPECT_FALSE(banner->mh_objTypeImageOnly->activeSelf());
  float h = banner->m_bannerHeight;
  EXPECT_NEAR(banner->mh_spRenIcon->sprite->size().y, h, 1e-5f);
  EXPECT_NEAR(banner->mh_spRenScreen->sprite->size().y, h, 1e-5f);
  EXPECT_EQ(banner->mh_textTitle->text, creative.title);
  // The title stands between the picture and the icon.
  float picRight = banner->mh_spRenScreen->transform().position().x + banner->mh_spRenScreen->sprite->size().x;
  // The icon's position is its right edge and the picture's is its left edge, so one width is
  // subtracted here and added there. The title is centred on its position and reaches half its
  // width each way.
  float iconLeft = banner->mh_spRenIcon->transform().position().x - banner->mh_spRenIcon->sprite->size().x;
  eng::Vec3 title = banner->mh_textTitle->transform().position();
  EXPECT_GE(title.x - banner->mh_textTitle->width() / 2, picRight);
  EXPECT_LE(title.x + banner->mh_textTitle->width() / 2, iconLeft);
  Tap(Centre(*banner->mh_coll2DRedirect));
  // A second tap straight after the first, with no frames stepped between them by the test: both
  // must count and open the link.
  Tap(Centre(*banner->mh_coll2DRedirect));
  EXPECT_EQ(listener.heard, (Heard{"clicked", "clicked"}));  // the banner's showing is its loader's to tell
  std::string link = std::string(kClickServer) + kClickPath;
  EXPECT_EQ(Urls(), (std::vector<std::string>{link, link}));
  EXPECT_TRUE(banner->gameObject().activeSelf());
  ViewBanner::_this()->Hide();
  EXPECT_FALSE(banner->gameObject().activeSelf());
}

TEST_F(ViewBannerTest, UnderAnOpenSdkScreenTheBannerTakesNoTaps) {
  BuildBanner();
  ShowBanner();
  ViewsFullScreens::_this()->Activated(false);
  Tap(Centre(*banner->mh_coll2DRedirect));
  EXPECT_TRUE(listener.heard.empty());
  ViewsFullScreens::_this()->Deactivated();
  // The same tap at the same place now counts, which shows that the silence before came from the
  // open layer and not from a missed box.
  Tap(Centre(*banner->mh_coll2DRedirect));
  EXPECT_EQ(listener.heard, Heard{"clicked"});
}

TEST_F(ViewBannerTest, ALongTitleShrinksToItsRoomAndTheNextShortOneStandsAtFullSizeAgain) {
  BuildBanner();
  creative.screen = Picture(300, 150, "banner picture");
  creative.icon = Picture(150, 150, "banner icon");
  ShowBanner();
  // The reference size, taken with the fixture's own title. The third show must return to it, so
  // shrinking may not start from the size the previous title left behind.
  int full = banner->mh_textTitle->fontSize;
  creative.title = "Toothy Friends and the Great Big Crocodile Smile Adventure";
  ShowBanner();
  EXPECT_LT(banner->mh_textTitle->fontSize, full);
  // The title's room is 2.38 times the banner's height, about 0.38 units at a height of 0.16.
  EXPECT_LE(banner->mh_textTitle->width(), 2 * 1.19f * banner->m_bannerHeight);
  creative.title = "Zoo";
  ShowBanner();
  EXPECT_EQ(banner->mh_textTitle->fontSize, full);
}

TEST_F(ViewBannerTest, APictureOnlyBannerShowsItsPictureHHighCentred) {
  BuildBanner(true, EGravity::TOP);
  creative.icon = creative.screen = nullptr;
  // 640 by 100 has the banner's own ratio of 6.4 to 1, so drawn at the banner's height it spans
  // the whole banner.
  creative.screenOnly = Picture(640, 100, "picture only");
  ShowBanner();
  ASSERT_TRUE(banner->gameObject().activeSelf());
  EXPECT_TRUE(banner->mh_objTypeImageOnly->activeSelf());
  EXPECT_FALSE(banner->mh_objTypeStandart->activeSelf());
  EXPECT_NEAR(banner->mh_spRenImageOnly->sprite->size().y, banner->m_bannerHeight, 1e-5f);
  EXPECT_NEAR(banner->mh_spRenImageOnly->sprite->pivot().x, 0.5f, 1e-6f);
}

TEST_F(ViewBannerTest, ABannerWithoutLoaderIsNotShown) {
  BuildBanner();
  ViewBanner::_this()->Show(nullptr, &listener, kClickPath);
  // Several frames, so that a show taken up late would be noticed too.
  Steps(3);
  EXPECT_FALSE(banner->gameObject().activeSelf());
}

TEST_F(ViewBannerTest, AGravityChangeAfterAnOrientationChangeUsesTheNewHeight) {
  BuildBanner();
  ShowBanner();
  // Changed before the resize, so the old 0.16 would be caught: the new height is 2 x 0.05 = 0.1,
  // and the strip with its TOP_RIGHT offset is 0.1 + 0.03 = 0.13 high.
  room.height = 0.05f;  // the plug-in's banner in portrait
  Resize(720, 1280);
  Gravity(EGravity::TOP_RIGHT);
  EXPECT_FLOAT_EQ(banner->m_bannerHeight, 0.1f);
  EXPECT_NEAR(BannerRect().right, ScreenRect().right, 1e-4f);
  EXPECT_NEAR(BannerRect().top, ScreenRect().top - 2 * room.extra[EGravity::TOP_RIGHT], 1e-4f);
  EXPECT_NEAR(StripRect().top - StripRect().bottom, 0.1f + 2 * room.extra[EGravity::TOP_RIGHT], 1e-4f);
}

TEST_F(ViewBannerTest, WithBannersNotInUseTheStripCollapsesAndBlocksNothing) {
  BuildBanner(false);
  EXPECT_TRUE(fon->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(fon->height(), 0);
  // 0.99 below the middle is 0.01 above the bottom edge, where a strip of any real height at
  // BOTTOM would be hit. The object itself stays active; only its height is zero.
  EXPECT_EQ(GameHit({Root().x, Root().y - 0.99f, Root().z}), nullptr);
}

TEST_F(ViewBannerTest, InKidsModeThereIsNoStripAndNothingBlocked) {
  BuildBanner(true, EGravity::BOTTOM, true);
  // Asked in the hierarchy, so it also holds when a parent is what is switched off.
  EXPECT_FALSE(fon->gameObject().activeInHierarchy());
  EXPECT_EQ(GameHit({Root().x, Root().y - 0.99f, Root().z}), nullptr);
}

TEST_F(ViewBannerTest, TheStripTakesTheGamesColourAlsoOneChosenBeforeTheViewsExisted) {
  // Built by hand instead of through BuildBanner, because the colour has to be in the
  // configuration before the facade starts and the views are created.
  TambroConfig config;
  config.facade.m_bannerIsUse = true;
  config.facade.m_backgroungColor = {0.2f, 0.4f, 0.6f, 1};
  TambroConfig::Use(config);
  facade = eng::GameObject::Create("TambroCenter")->AddComponent<VivuriDev>();
  facade->Init();
  BuildViews();
  Steps(2);
  fon = TambroViews::_this()->mc_ViewBannerFon;
  eng::Color c = fon->mh_spRenFon->color;
  EXPECT_FLOAT_EQ(c.r, 0.2f);
  EXPECT_FLOAT_EQ(c.b, 0.6f);
  // The second way in: a colour given while the strip already exists must reach its sprite by the
  // next frame.
  facade->BannerFonColor({1, 0.8f, 0.1f, 1});
  Step();
  EXPECT_FLOAT_EQ(fon->mh_spRenFon->color.g, 0.8f);
}

}  // namespace
}  // namespace test
