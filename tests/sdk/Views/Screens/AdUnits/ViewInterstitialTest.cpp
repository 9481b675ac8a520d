/*
 * Shows interstitial and reward ads through their views and follows them from the request to the
 * close, judging them by what the listener heard, which boxes take taps and where the parts lie. A
 * show is queued and appears with the next frame; the close button then counts down and only
 * afterwards takes the tap that ends the ad. Both kinds share the helpers, which work on whatever
 * view the fixture points at, so the reward tests only swap that pointer and the call that shows
 * the ad. Times are counted in frames, 60 to the second, so each frame stepped by a tap or a
 * resize belongs to the countdown too.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/UMTD.h"
#include "sdk/Views/Screens/AdUnits/AdViewsFixture.h"
#include "sdk/Views/Screens/AdUnits/ViewInterstitial.h"
#include "sdk/Views/Screens/AdUnits/ViewReward.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {
namespace {

using Heard = std::vector<std::string>;

class ViewInterstitialTest : public AdViewsFixture {
 protected:
  void SetUp() override {
    AdViewsFixture::SetUp();
    Build();
    layer = TambroViews::_this()->mc_viewsFullScreens;
    // The helpers below reach the ad only through this pointer, so a derived fixture can aim them
    // at another view.
    view = layer->mc_viewInterstitial;
  }
  // Virtual so that the shared helpers and tests of a derived fixture show their own kind of ad.
  virtual void ShowAd(int time) {
    ViewInterstitial::_this()->Show(&creative, &listener, kClickPath, time);
    Step();  // the queued step
  }
  eng::BoxCollider2D& CloseBox() const { return *view->mh_butQuit->mh_boxCollider; }
  // Needs a 2D box on the sprite's own object; the result is dereferenced without a check.
  eng::BoxCollider2D& BoxOf(eng::SpriteRenderer* r) const {
    return *r->gameObject().GetComponent<eng::BoxCollider2D>();
  }
  // Both signs are required: the box takes taps and the icon has replaced the number.
  bool Closable() const { return CloseBox().enabled && view->mh_butQuitIcon->shown(); }
  const eng::Text& Number() const { return *view->mh_butQuit->mh_text; }
  // Steps until the close button takes taps; the frames it took (-1: not within 20 s).
  int FramesUntilClosable(std::vector<std::string>* numbers = nullptr) {
    // Looks before it steps, so a button that is ready at once gives 0. The limit of 1200 frames
    // is 20 seconds at 60 frames each.
    for (int f = 0; f <= 1200; ++f) {
      if (Closable()) return f;
      // A number is noted only when it differs from the last one, so the many frames that show the
      // same second leave a single entry.
      if (numbers && Number().shown() && (numbers->empty() || numbers->back() != Number().text))
        numbers->push_back(Number().text);
      Step();
    }
    return -1;
  }
  // Taps and lets a press animation end.
  void TapAndSettle(eng::Vec3 at) { Tap(at), Steps(20); }
  // The layer's 2D blocker stands for the whole layer: it is on while a full-screen ad is up.
  bool LayerActive() const { return layer->mh_collider_2D->enabled; }

  ViewsFullScreens* layer = nullptr;
  ViewInterstitial* view = nullptr;
};

// --- the countdown and its bound

struct CountCase {
  int time;     // the display time the ad mediation asks
  int seconds;  // the seconds the child waits for the close button
};
void PrintTo(const CountCase& c, std::ostream* o) { *o << "display time " << c.time; }

class ViewInterstitialCountdownTest : public ViewInterstitialTest, public ::testing::WithParamInterface<CountCase> {};

// The wait is the asked time held between 0 and 5 seconds: 30 becomes 5, and -3 becomes 0.
TEST_P(ViewInterstitialCountdownTest, TheCloseButtonCountsDownAtMostFiveSecondsThenCloses) {
  const CountCase c = GetParam();
  ShowAd(c.time);
  ASSERT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(listener.heard, Heard{"showing"});
  EXPECT_TRUE(LayerActive());
  EXPECT_FALSE(layer->mh_spRenBackground->shown());  // blockers, no dimmer
  std::vector<std::string> numbers;
  int frames = FramesUntilClosable(&numbers);
  std::vector<std::string> expected;
  // For 3 seconds this gives "3", "2", "1". A zero is not expected, since the icon takes over at
  // that point, and for no wait the list stays empty.
  for (int n = c.seconds; n >= 1; --n) expected.push_back(std::to_string(n));
  EXPECT_EQ(numbers, expected);
  // Five seconds are 300 frames; two frames of slack cover the steps around the start and the end.
  EXPECT_NEAR(frames, c.seconds * 60, 2);
  EXPECT_FALSE(Number().shown());
  TapAndSettle(Centre(CloseBox()));
  // The order matters to the loader: the close is told before the unit is destroyed, and each of
  // them once.
  EXPECT_EQ(listener.heard, (Heard{"showing", "closed", "destroy"}));
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_FALSE(LayerActive());
  auto views = Events("view");
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0]["op"], "show");
  // The recorded time is the wait after the limit was applied, so an asked 3600 is logged as 5.
  EXPECT_EQ(views[0]["time"], c.seconds);
  EXPECT_EQ(views[1]["op"], "hide");
}

// The values lie on both sides of each limit: -3, 0 and 1 around the lower one, 5 and 6 around the
// upper one, and two far beyond it.
INSTANTIATE_TEST_SUITE_P(Times, ViewInterstitialCountdownTest,
                         ::testing::Values(CountCase{0, 0}, CountCase{-3, 0}, CountCase{1, 1}, CountCase{3, 3},
                                           CountCase{5, 5}, CountCase{6, 5}, CountCase{30, 5}, CountCase{3600, 5}),
                         [](const auto& p) {
                           // Test names may not contain a minus sign, so -3 is spelled
                           // "TimeMinus3".
                           return "Time" + std::string(p.param.time < 0 ? "Minus" : "") +
                                  std::to_string(std::abs(p.param.time));
                         });

TEST_F(ViewInterstitialTest, WhileItCountsTheCloseTakesNoTapsAndThePicturesOpenTheProduct) {
  ShowAd(3);
  // Half a second into a wait of three. The four taps below add 20 frames of settling each, about
  // 110 frames in all, so they fall inside the 180 of the countdown.
  Steps(30);
  TapAndSettle(Centre(CloseBox()));
  EXPECT_EQ(listener.heard, Heard{"showing"});
  EXPECT_TRUE(view->isCountingDown());
  TapAndSettle(Centre(BoxOf(view->mh_spRenScreen)));
  TapAndSettle(Centre(BoxOf(view->mh_spRenIcon)));
  TapAndSettle(Centre(BoxOf(view->mh_spRenButtonInstallLandscape)));
  EXPECT_EQ(listener.heard, (Heard{"showing", "clicked", "clicked", "clicked"}));
  std::string link = std::string(kClickServer) + kClickPath;
  EXPECT_EQ(Urls(), (std::vector<std::string>{link, link, link}));
  EXPECT_TRUE(view->gameObject().activeSelf());
  // The taps cost no time of the countdown, and the close works when it ends.
  FramesUntilClosable();
  TapAndSettle(Centre(CloseBox()));
  EXPECT_EQ(listener.heard.back(), "destroy");
}

TEST_F(ViewInterstitialTest, ASecondAdWhileOneShowsIsRefusedAndTheFirstStillClosesOnce) {
  Listener second, third;
  ViewInterstitial::_this()->Show(&creative, &listener, kClickPath, 1);
  // Sent before any frame has passed, so the refusal has to come from the first request being
  // accepted, not from its being visible.
  ViewInterstitial::_this()->Show(&creative, &second, kClickPath, 1);  // before the first is on screen
  Step();
  ViewInterstitial::_this()->Show(&creative, &third, kClickPath, 1);  // while it is
  EXPECT_EQ(second.heard, Heard{"failed 13"});
  EXPECT_EQ(third.heard, Heard{"failed 13"});
  FramesUntilClosable();
  TapAndSettle(Centre(CloseBox()));
  EXPECT_EQ(listener.heard, (Heard{"showing", "closed", "destroy"}));
  // One entry each: the close of the first ad is not told to the listeners that were refused.
  EXPECT_EQ(second.heard.size() + third.heard.size(), 2u);
  // Closed, it takes the next ad.
  ViewInterstitial::_this()->Show(&creative, &second, kClickPath, 0);
  Step();
  // A refused listener can be used again; its earlier failure does not keep it from being shown
  // now.
  EXPECT_EQ(second.heard, (Heard{"failed 13", "showing"}));
}

TEST_F(ViewInterstitialTest, ItsButtonsAreInTheTargetsLine) {
  // No wait, so the close button is usable from the start and can be listed with the others.
  ShowAd(0);
  Step();
  std::vector<std::string> names = TargetNames();
  for (const char* name :
       {"sdk:interstitial:close", "sdk:interstitial:picture", "sdk:interstitial:icon", "sdk:interstitial:install"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// --- a creative that cannot be shown

struct MissingCase {
  const char* name;
  bool icon, screen;
};
void PrintTo(const MissingCase& c, std::ostream* o) { *o << c.name; }

class ViewInterstitialMissingTest : public ViewInterstitialTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ViewInterstitialMissingTest, APictureMissingIsToldAsAFailedShowAndNothingCoversTheScreen) {
  if (!GetParam().icon) creative.icon = nullptr;
  if (!GetParam().screen) creative.screen = nullptr;
  ShowAd(3);
  Steps(10);
  // One failure and no "showing", even with both pictures gone, and the ten extra frames add
  // nothing to it.
  EXPECT_EQ(listener.heard, Heard{"failed 13"});
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_FALSE(LayerActive());
  // The failure must also reach the error log under the view's name, besides being told to the
  // listener.
  EXPECT_NE(errors.text().find("ViewInterstitial"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ViewInterstitialMissingTest,
                         ::testing::Values(MissingCase{"NoIcon", false, true}, MissingCase{"NoPicture", true, false},
                                           MissingCase{"Neither", false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- layout

// A centred text's block as drawn: from its position down (upper anchor) or around it.
Rect TextRect(const eng::Text& t) {
  // Around wants the middle of the block. An upper anchor marks its top, so half the height is
  // taken off: a text at y 0.3 that is 0.1 high is centred at 0.25. Other anchors are treated as
  // centred, so this fits only texts centred horizontally.
  eng::Vec3 at = t.transform().position();
  if (t.anchor == eng::TextAnchor::UpperCenter) at.y -= t.height() / 2;
  return Around(at, t.width(), t.height());
}

// What must lie on the screen whatever its size: the close button, the icon, the install
// button in use, the network's mark and both texts; in portrait the picture spans the width.
void ExpectOnScreen(const ViewInterstitial& v, const Rect& screen, bool portrait, const std::string& where) {
  // The checks work on the tap boxes, and the sprites of the icon and the picture are compared
  // with their boxes, so the results hold for what is drawn as well as for what can be tapped.
  auto box = [](eng::SpriteRenderer* r) { return BoxRect(*r->gameObject().GetComponent<eng::BoxCollider2D>()); };
  EXPECT_TRUE(screen.Holds(BoxRect(*v.mh_butQuit->mh_boxCollider))) << where << ": close";
  EXPECT_TRUE(screen.Holds(box(v.mh_spRenIcon))) << where << ": icon";
  Rect icon = box(v.mh_spRenIcon);
  EXPECT_NEAR(icon.top - icon.bottom, portrait ? 0.233f : 0.38f, 1e-4f) << where << ": icon height";
  EXPECT_NEAR(v.mh_spRenIcon->sprite->size().y, icon.top - icon.bottom, 1e-4f) << where << ": icon drawn as its box";
  // Each orientation has its own install button, and the other one must be off; otherwise two
  // would answer taps.
  eng::SpriteRenderer* install = portrait ? v.mh_spRenButtonInstallPortrait : v.mh_spRenButtonInstallLandscape;
  eng::SpriteRenderer* unused = portrait ? v.mh_spRenButtonInstallLandscape : v.mh_spRenButtonInstallPortrait;
  EXPECT_TRUE(install->gameObject().activeInHierarchy()) << where;
  EXPECT_FALSE(unused->gameObject().activeInHierarchy()) << where;
  EXPECT_TRUE(screen.Holds(box(install))) << where << ": install";
  eng::Vec3 mark = v.mh_spRenVivuriDev->transform().position();
  eng::Vec2 markSize = v.mh_spRenVivuriDev->sprite->size();
  // The mark's position is its lower left corner, so its size is added only to the right and
  // upwards.
  EXPECT_TRUE(screen.Holds({mark.x, mark.y, mark.x + markSize.x, mark.y + markSize.y})) << where << ": mark";
  for (const eng::Text* t : {v.mh_textTitle, v.mh_textDesc})
    EXPECT_TRUE(screen.Holds(TextRect(*t))) << where << ": " << t->text;
  EXPECT_EQ(v.mh_textTitle->Lines().size(), 1u) << where;
  EXPECT_LE(v.mh_textDesc->Lines().size(), 2u) << where;
  EXPECT_GE(v.mh_textDesc->fontSize, 15) << where << ": a long description takes two lines, not a tiny one";
  // The texts stay clear of the bottom panel's install button and the icon.
  Rect desc = TextRect(*v.mh_textDesc), title = TextRect(*v.mh_textTitle);
  for (const Rect& r : {desc, title}) {
    auto apart = [&r](const Rect& o) {
      // Two rectangles are apart when one lies wholly to the left, right, below or above the
      // other. Touching edges count as apart.
      return r.right <= o.left || o.right <= r.left || r.top <= o.bottom || o.top <= r.bottom;
    };
    EXPECT_TRUE(apart(box(install))) << where << ": a text over the install button";
    EXPECT_TRUE(apart(box(v.mh_spRenIcon))) << where << ": a text over the icon";
  }
  // Title above the stars, the description below them.
  float starTop = v.mmh_spRenStars[0]->transform().position().y + 0.05f;
  // The star is taken as 0.1 high and centred on its position, so its edges lie 0.05 above and
  // below. The title may dip 0.02 below the upper edge.
  float starBottom = starTop - 0.1f;
  EXPECT_GE(title.bottom, starTop - 0.02f) << where;
  EXPECT_LE(desc.top, starBottom + 1e-4f) << where;
  Rect picture = BoxRect(*v.mh_spRenScreen->gameObject().GetComponent<eng::BoxCollider2D>());
  EXPECT_NEAR(picture.top, screen.top, 1e-4f) << where;
  if (portrait) {
    // Centred, as wide as the screen or, where that would bring it down to the icon, as high as
    // the room above the icon.
    Rect iconBox = box(v.mh_spRenIcon);
    EXPECT_NEAR(picture.left + picture.right, screen.left + screen.right, 1e-4f) << where << ": centred";
    // Only one of the two limits has to be met: the full width, or a bottom edge 0.02 above the
    // icon.
    bool fillsWidth = std::abs(picture.right - picture.left - (screen.right - screen.left)) < 1e-4f;
    bool fillsRoom = std::abs(picture.bottom - (iconBox.top + 0.02f)) < 1e-4f;
    EXPECT_TRUE(fillsWidth || fillsRoom) << where << ": picture " << picture.left << ".." << picture.right;
    EXPECT_GE(picture.bottom, iconBox.top) << where << ": the picture runs under the icon";
  } else {
    // In landscape the picture takes 1.48 of the screen's two units, which leaves 0.52 below it
    // for the panel with the 0.38 high icon.
    EXPECT_NEAR(picture.top - picture.bottom, 1.48f, 1e-4f) << where;
  }
  // The picture's box is the picture as drawn.
  eng::Vec2 drawn = v.mh_spRenScreen->sprite->size();
  EXPECT_NEAR(picture.right - picture.left, drawn.x, 1e-4f) << where;
  EXPECT_NEAR(picture.top - picture.bottom, drawn.y, 1e-4f) << where;
}

// Long texts make the layout work hardest. Every size gets a fresh show with no wait, so the ad
// can be closed again before the next one.
TEST_F(ViewInterstitialTest, AtEveryScreenSizeItsPartsLieOnTheScreen) {
  creative.title = "Toothy Friends and the Great Big Crocodile Smile";
  creative.description = "Brush, fill and polish the teeth of twenty animals in a bright and friendly clinic";
  ViewAdUnits::Set(256, 500, 1024);
  for (auto [w, h] : kScreenSizes) {
    Resize(w, h);
    ShowAd(0);
    std::string where = std::to_string(w) + "x" + std::to_string(h);
    // Portrait means higher than wide; a square screen is checked as landscape.
    ExpectOnScreen(*view, ScreenRect(), h > w, where);
    TapAndSettle(Centre(CloseBox()));
    // Stops the loop, since an ad still on screen would have the show at the next size refused.
    ASSERT_FALSE(view->gameObject().activeSelf()) << where;
  }
}

TEST_F(ViewInterstitialTest, AnOrientationFlipWhileItShowsLaysItOutAgainAndTheCountdownGoesOn) {
  ShowAd(5);
  Steps(90);
  // After 90 frames 3.5 of the five seconds remain, and the button shows the started second, so 4.
  ASSERT_EQ(Number().text, "4");
  Resize(720, 1280);
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(Number().text, "4");
  ExpectOnScreen(*view, ScreenRect(), true, "portrait after the flip");
  // The left group has to move to the new left edge, which lies elsewhere on the narrower screen.
  EXPECT_FLOAT_EQ(view->mh_objLeft->transform().localPosition().x, TambroViews::_this()->_xLeft());
  int frames = FramesUntilClosable();
  // 90 frames before the flip and 2 for the flip itself leave about 208. A countdown begun again
  // at the flip would need about 300 more.
  EXPECT_NEAR(90 + 2 + frames, 300, 3);  // five seconds from the show, not from the flip
  Resize(1280, 720);
  ExpectOnScreen(*view, ScreenRect(), false, "landscape again");
  TapAndSettle(Centre(CloseBox()));
  EXPECT_EQ(listener.heard, (Heard{"showing", "closed", "destroy"}));
}

// --- the reward: closed like the interstitial, the reward at its end

class ViewRewardTest : public ViewInterstitialTest {
 protected:
  void SetUp() override {
    ViewInterstitialTest::SetUp();
    // Set after the base class has found the layer. From here on the inherited helpers read the
    // reward's close button, boxes and number.
    view = layer->mc_viewReward;
  }
  void ShowAd(int time) override {
    ViewReward::_this()->Show(&creative, &listener, kClickPath, time);
    Step();
  }
};

TEST_F(ViewRewardTest, ItCountsDownAtMostFiveSecondsAndTheCloseEarnsTheRewardBeforeClosed) {
  ShowAd(30);
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_FALSE(layer->mc_viewInterstitial->gameObject().activeSelf());
  EXPECT_TRUE(LayerActive());
  TapAndSettle(Centre(CloseBox()));
  EXPECT_EQ(listener.heard, Heard{"showing"});
  // The tap during the countdown is ignored but its 20 frames of settling pass, so they are added
  // to reach the 300 of five seconds, the limit for the asked 30.
  EXPECT_NEAR(20 + FramesUntilClosable(), 300, 2);
  EXPECT_EQ(listener.heard, Heard{"showing"});  // nothing earned before the end
  TapAndSettle(Centre(CloseBox()));
  // The reward is told between the showing and the close, so a listener has it before it learns
  // that the ad is over.
  EXPECT_EQ(listener.heard, (Heard{"showing", "rewarded", "closed", "destroy"}));
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_FALSE(LayerActive());
}

TEST_F(ViewRewardTest, ItsButtonsAreTheRewardsInTheTargetsLineAndAClickDoesNotEarn) {
  ShowAd(2);
  Step();
  std::vector<std::string> names = TargetNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "sdk:reward:close"), names.end());
  // The names tell the two kinds apart, so a reward on screen must not offer a target called
  // interstitial.
  EXPECT_EQ(std::find(names.begin(), names.end(), "sdk:interstitial:close"), names.end());
  TapAndSettle(Centre(BoxOf(view->mh_spRenScreen)));
  EXPECT_EQ(listener.heard, (Heard{"showing", "clicked"}));
}

}  // namespace
}  // namespace test
