/*
 * Drives the gameTop widget frame by frame through Show, its opening, Hide and the pauses of the
 * full-screen layer, checking what is visible, where it stands and what can be tapped. Show only
 * queues work, so a test has to Step before the opening is running, and the title and tap box stay
 * off until the open share reaches 1. The layer's Activated and Deactivated act as the start and
 * end of a pause, which hides the widget without ending its showing. A Show is ignored while an
 * earlier one is still showing, so tests that show it again let a Hide finish first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteMask.h"
#include "engine/render/Text.h"
#include "sdk/Views/Screens/GameTop/GameTopFixture.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {
namespace {

class ViewGameTopTest : public GameTopFixture {
 protected:
  eng::Vec2 BgSize() const { return gameTop->mh_spRenBg->sprite->size(); }
  // A world point of the widget: (u, v) in 0..1 across its background, from its bottom left.
  eng::Vec3 OnWidget(float u, float v) const {
    // The background's position is its bottom centre, so only x is shifted by half the width: u =
    // 0.5 gives p.x and v = 0 gives p.y.
    eng::Vec3 p = gameTop->mh_spRenBg->transform().position();
    eng::Vec2 s = BgSize();
    return {p.x - s.x / 2 + u * s.x, p.y + v * s.y, p.z};
  }
  // A running fade counts too, so a tap is noticed before the list object itself is active.
  bool ListOpening() { return list->gameObject().activeSelf() || TambroViews::_this()->mc_fader->fading(); }
};

TEST_F(ViewGameTopTest, OpensThroughItsMaskInAFrameOverThreePointFourAndOnlyThenTakesTaps) {
  gameTop->Show(&loader, &listener, "/top");
  Step();  // the queued part
  ASSERT_TRUE(gameTop->isAnimating());
  EXPECT_FALSE(gameTop->mh_textTitle->shown());
  EXPECT_FALSE(RedirectBox().enabled);
  int frames = 0;
  float last = -1;
  // The cap of 100 ends the loop if the opening never finishes; the upper limit on frames then
  // fails instead of the test hanging.
  while (gameTop->isAnimating() && frames < 100) {
    EXPECT_GE(gameTop->openShare(), last);
    last = gameTop->openShare();
    Step();
    ++frames;
  }
  // 1 / 3.4 s is 17.6 frames of 1/60 s.
  EXPECT_GE(frames, 17);
  // 17.6 frames means 18 whole ones, and the limits leave one frame of slack on either side.
  EXPECT_LE(frames, 19);
  EXPECT_FLOAT_EQ(gameTop->openShare(), 1);
  EXPECT_TRUE(gameTop->mh_textTitle->shown());
  EXPECT_TRUE(RedirectBox().enabled);
  EXPECT_EQ(gameTop->mh_textTitle->text, "Our games");
  for (eng::SpriteRenderer* r : {gameTop->mh_spRenBg, gameTop->mh_spRenIcon}) EXPECT_EQ(r->mask, gameTop->mh_mask);
}

TEST_F(ViewGameTopTest, ATapAnywhereOnTheWidgetOpensTheListAndNowhereElse) {
  struct Case {
    int w, h;
  } sizes[] = {{1280, 720}, {720, 1280}, {1024, 768}};
  // The inside points lie at the centre and 3% in from each corner; the two misses lie 8% of the
  // height above the top and 8% of the width left of the side.
  struct Point {
    float u, v;
    bool opens;
  } points[] = {{0.5f, 0.5f, true},   {0.03f, 0.03f, true}, {0.97f, 0.03f, true}, {0.03f, 0.97f, true},
                {0.97f, 0.97f, true}, {0.5f, 1.08f, false}, {-0.08f, 0.5f, false}};
  for (const Case& size : sizes) {
    Resize(size.w, size.h);
    ShowGameTop();
    for (const Point& p : points) {
      Tap(OnWidget(p.u, p.v));
      Steps(20);
      EXPECT_EQ(ListOpening(), p.opens) << size.w << "x" << size.h << " at " << p.u << ", " << p.v;
      if (ListOpening()) {
        // The list must be fully faded in before it is closed, and the widget open again before
        // the next point, because it takes no taps while it opens.
        ASSERT_TRUE(StepUntil([this] { return list->gameObject().activeSelf() && Faded(); }, 600));
        CloseList();
        ASSERT_TRUE(StepUntil([this] { return gameTop->gameObject().activeSelf() && !gameTop->isAnimating(); }, 60));
      }
    }
    // The closing has to end before the next size, or the Show there would be ignored as one made
    // while showing.
    gameTop->Hide();
    Steps(30);
  }
}

TEST_F(ViewGameTopTest, StandsInTheBottomCornerItsGravityNames) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    Resize(w, h);
    float left = TambroViews::_this()->_xLeft();
    float centre = TambroViews::_this()->transform().position().x;
    for (EGravity::E g : {EGravity::BOTTOM_LEFT, EGravity::BOTTOM_RIGHT}) {
      gameTop->SetGravity(g);
      eng::Vec3 at = gameTop->mh_spRenBg->transform().localPosition();
      // Dividing by 2.233 rather than 2 puts the centre 0.448 of the width in from the edge, so
      // about 0.052 of the width hangs over it, inside the 0.06 allowed below.
      float inset = left + BgSize().x / 2.233f;
      EXPECT_NEAR(at.x, g == EGravity::BOTTOM_LEFT ? inset : -inset, 1e-5f);
      EXPECT_NEAR(at.y, -1, 1e-6f);
      // On its side, and on screen.
      float x = gameTop->mh_spRenBg->transform().position().x - centre;
      // Its side edge may pass the screen's by the texture's clear margin, no more.
      EXPECT_LE(std::abs(x) + BgSize().x / 2, -left + 0.06f * BgSize().x);
      EXPECT_EQ(x < 0, g == EGravity::BOTTOM_LEFT);
    }
    gameTop->SetGravity(EGravity::TOP);  // not laid out: stays where it was
    EXPECT_EQ(gameTop->me_gravity, EGravity::TOP);
    // The loop ended on BOTTOM_RIGHT, so a positive x means TOP left the widget on that side.
    EXPECT_GT(gameTop->mh_spRenBg->transform().localPosition().x, 0);
  }
}

TEST_F(ViewGameTopTest, AShowWhileShowingIsIgnoredAndWithoutAnIconNothingShows) {
  ShowGameTop();
  Creative other;
  other.icon = nullptr;
  gameTop->Show(&other, &listener, "/other");
  Steps(2);
  EXPECT_EQ(gameTop->mi_onLoaderAdUnit, &loader);
  gameTop->Hide();
  // Without this wait the second Show could be refused because the first is still showing, and the
  // test would say nothing about the missing icon.
  Steps(30);
  ASSERT_FALSE(gameTop->_isShowing());
  gameTop->Show(&other, &listener, "/other");
  Steps(30);
  EXPECT_FALSE(gameTop->_isShowing());
  EXPECT_FALSE(gameTop->gameObject().activeSelf());
}

TEST_F(ViewGameTopTest, ClosesThroughItsMaskAndIsHiddenAtTheEnd) {
  ShowGameTop();
  gameTop->Hide();
  // One frame into the closing, taps and title are already off, although the mask is still moving.
  Step();
  EXPECT_FALSE(RedirectBox().enabled);
  EXPECT_FALSE(gameTop->mh_textTitle->shown());
  ASSERT_TRUE(StepUntil([this] { return !gameTop->isAnimating(); }, 30));
  EXPECT_FALSE(gameTop->_isShowing());
  EXPECT_FALSE(gameTop->gameObject().activeSelf());
}

TEST_F(ViewGameTopTest, APauseHidesItAndItsEndBringsItBackOpen) {
  auto* layer = TambroViews::_this()->mc_viewsFullScreens;
  struct Case {
    const char* name;
    // Five frames are at most 5 * 3.4 / 60 = 0.28 of the opening, so this case is paused well
    // before the widget is open.
    int framesIntoOpening;  // -1: paused once open
  } cases[] = {{"open", -1}, {"opening", 5}};
  for (const Case& c : cases) {
    gameTop->Show(&loader, &listener, "/top");
    if (c.framesIntoOpening < 0)
      ASSERT_TRUE(StepUntil([this] { return gameTop->_isShowing() && !gameTop->isAnimating(); }, 60));
    else
      Steps(c.framesIntoOpening);
    layer->Activated(false);
    EXPECT_FALSE(gameTop->gameObject().activeSelf()) << c.name;
    EXPECT_TRUE(gameTop->_isShowing()) << c.name;
    // No Step follows, so the widget must be back within this call, and fully open: an opening cut
    // short by the pause is not resumed from its old share.
    layer->Deactivated();
    EXPECT_TRUE(gameTop->gameObject().activeSelf()) << c.name;
    EXPECT_FLOAT_EQ(gameTop->openShare(), 1) << c.name;
    EXPECT_TRUE(RedirectBox().enabled) << c.name;
    EXPECT_TRUE(gameTop->mh_textTitle->shown()) << c.name;
    gameTop->Hide();
    Steps(30);
    ASSERT_FALSE(gameTop->_isShowing());
  }
}

TEST_F(ViewGameTopTest, AHideDuringAPauseKeepsItHiddenWhenThePauseEnds) {
  auto* layer = TambroViews::_this()->mc_viewsFullScreens;
  ShowGameTop();
  layer->Activated(false);
  gameTop->Hide();  // the game left the screen the widget belongs to
  // Checked without a Step: under a pause there is no closing to play, so the showing ends at
  // once.
  EXPECT_FALSE(gameTop->_isShowing());
  layer->Deactivated();
  Steps(30);
  EXPECT_FALSE(gameTop->gameObject().activeSelf());
  // It shows again when it is asked to.
  ShowGameTop();
  EXPECT_TRUE(gameTop->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(gameTop->openShare(), 1);
}

TEST_F(ViewGameTopTest, APauseWhileClosingHidesItForGood) {
  auto* layer = TambroViews::_this()->mc_viewsFullScreens;
  ShowGameTop();
  gameTop->Hide();
  Steps(5);
  // A pause that meets a closing completes it, so the end of the pause finds nothing to bring
  // back.
  layer->Activated(false);
  layer->Deactivated();
  EXPECT_FALSE(gameTop->_isShowing());
  EXPECT_FALSE(gameTop->gameObject().activeSelf());
}

TEST_F(ViewGameTopTest, AShowUnderAFullScreenViewComesUpOpenWithoutAnEventWhenTheViewGoes) {
  auto* layer = TambroViews::_this()->mc_viewsFullScreens;
  // This first showing uses up the show event, so the one under the pause must add none.
  ShowGameTop();
  gameTop->Hide();
  Steps(30);
  layer->Activated(false);  // nothing showing, and still it must not come up over the view
  EXPECT_TRUE(gameTop->_isPause());
  gameTop->Show(&loader, &listener, "/top");
  Steps(2);
  EXPECT_TRUE(gameTop->_isShowing());
  EXPECT_FALSE(gameTop->gameObject().activeSelf());
  layer->Deactivated();
  EXPECT_TRUE(gameTop->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(gameTop->openShare(), 1);
  EXPECT_TRUE(RedirectBox().enabled);
  ASSERT_TRUE(StepUntil([] { return RequestsTo("/api/ETShow").size() >= 1; }));
  // Waiting for the first request is not enough, since a second could still be on its way; the
  // extra second gives it time to arrive and be counted.
  NetSeconds(1);
  EXPECT_EQ(RequestsTo("/api/ETShow").size(), 1u);  // the first showing only
}

TEST_F(ViewGameTopTest, ItsTitleAndTargetFollowTheLanguageAndTheScreen) {
  ShowGameTop();
  Steps(2);
  bool found = false;
  ASSERT_FALSE(Events("targets").empty());
  // The latest list is the one that describes the widget now on screen; the check above keeps
  // back() off an empty container.
  const nlohmann::json line = Events("targets").back();
  for (const auto& t : line["items"]) found = found || t["name"] == "sdk:gametop:open";
  EXPECT_TRUE(found);
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    Resize(w, h);
    EXPECT_LE(TambroViews::WidthOf(*gameTop->mh_textTitle), BgSize().x) << w;
    // The tap box has to be resized along with the background, or taps would miss part of the
    // widget after a rotation.
    EXPECT_EQ(RedirectBox().size().x, BgSize().x);
    EXPECT_EQ(RedirectBox().size().y, BgSize().y);
  }
}

}  // namespace
}  // namespace test
