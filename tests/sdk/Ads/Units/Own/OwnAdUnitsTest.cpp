// The own network's loaders under the real ad units: downloads from the
// development backend, and the hand-over to the view of each kind.

#include <memory>
#include <string>

#include "engine/LogCapture.h"
#include "sdk/Ads/Units/AdUnitFixture.h"
#include "sdk/Ads/Units/ExampleBanner.h"
#include "sdk/Ads/Units/ExampleGameTop.h"
#include "sdk/Ads/Units/ExampleInterstitial.h"
#include "sdk/Ads/Units/ExampleReward.h"
#include "sdk/Ads/Units/Own/LoaderAdUnit.h"
#include "sdk/Ads/Units/Own/OwnAdViews.h"
#include "sdk/Ads/Units/Own/OwnCreative.h"
#include "sdk/Ads/Units/Own/OwnNetwork.h"

namespace test {
namespace {

// A view of one kind that keeps what it is handed and forgets what it is told to.
struct ProbeView {
  // The three callbacks keep this probe's address, so the registry entry must be replaced before
  // the probe dies. The test with a local probe does so by setting the kind to an empty entry at
  // the end of its round.
  void Register(EAdUnitType::E kind) {
    OwnAdViews::Set(kind, {[this](IOnLoaderAdUnit* c, IOnClientAdUnit* l, const std::string& url, int32_t time) {
                             content = c, listener = l, urlClick = url, this->time = time;
                             ++shows;
                             return true;
                           },
                           [this] { ++hides; },
                           [this](IOnLoaderAdUnit* c, IOnClientAdUnit* l) {
                             // Content and listener are compared separately. A drop that names
                             // another unit's content changes nothing here, and one with a null
                             // listener takes the content but leaves the listener in place.
                             if (content == c) content = nullptr;
                             if (l && listener == l) listener = nullptr;
                           }});
  }
  IOnLoaderAdUnit* content = nullptr;
  IOnClientAdUnit* listener = nullptr;
  std::string urlClick;
  int32_t time = -1;
  int shows = 0, hides = 0;
};

class OwnAdUnitsTest : public AdUnitFixture {
 protected:
  // The own network is installed before a test makes its first unit. A creative's path is joined
  // to the image address given here, so "/64x64/i.png" is asked for as /content/pic/64x64/i.png.
  void SetUp() override {
    AdUnitFixture::SetUp();
    OwnNetwork::Install();
    LoaderAdUnit::SetUrlDomins(backend().url() + "/content/pic", "");
  }
  // True for a failed load as well, so that a failure ends the wait at once. Callers therefore
  // assert _READY separately afterwards.
  bool LoadedOrFailed(const ExampleAdUnit& unit) {
    return FramesUntil([&unit] {
      return unit._eAdUnitStatus() == EAdUnitStatus::_READY || unit._eAdUnitStatus() == EAdUnitStatus::_FAILED;
    });
  }
  // Showing reports the backend client has taken (queued or sent at once).
  int ShowingReports() const {
    // Adds 1 for a trace entry that is both an ETShow and "queued". The same showing may leave
    // entries with other ops, which must not count twice.
    int n = 0;
    for (const auto& r : TraceOf("report")) n += r["kind"] == "ETShow" && r["op"] == "queued";
    return n;
  }
  ProbeView view;
  LogCapture errors;
};

// Follows one interstitial from its download to its end, with the probe in the view's place and
// the test making the calls a view would make.
TEST_F(OwnAdUnitsTest, AnInterstitialLoadsShowsOnItsViewAndClosesThroughIt) {
  view.Register(EAdUnitType::_INTERSTITIAL);
  ExampleInterstitial unit(EAdNetworkType::_CROSS_PROMOTION, {});
  RuleCrossData creative = OwnCreative("/128x128/i.png", "/1280x720/s.png");
  unit.Load(1, 12, &creative);
  // The downloads need frames to run, so right after Load the unit can be no further than loading.
  EXPECT_EQ(unit._eAdUnitStatus(), EAdUnitStatus::_LOADING);
  ASSERT_TRUE(LoadedOrFailed(unit));
  ASSERT_EQ(unit._eAdUnitStatus(), EAdUnitStatus::_READY);
  // A finished download must not draw by itself; the view is first called by Show.
  EXPECT_EQ(view.shows, 0);
  unit.Show(5);
  ASSERT_EQ(view.shows, 1);
  // The unit itself is the listener, so what the view reports goes straight back to it.
  EXPECT_EQ(view.listener, &unit);
  EXPECT_EQ(view.urlClick, "/game1");
  EXPECT_EQ(view.time, 5);
  ASSERT_NE(view.content, nullptr);
  EXPECT_EQ(view.content->GetIcon()->width(), 128);
  EXPECT_EQ(view.content->GetScreen()->width(), 1280);
  // What the view reports once it is on screen and closed.
  view.listener->OnShowing();
  // OnShowing, OnClosed and OnDestroy together leave two lines with the scheduler: the close has
  // no line of its own.
  view.listener->OnClosed();
  view.listener->OnDestroy();
  EXPECT_EQ(scheduler.lines, (Lines{"OnShowing", "Destroy"}));
}

// A full-screen ad that no view can draw must not leave its caller waiting behind the fade.
TEST_F(OwnAdUnitsTest, AFullScreenAdWithoutAViewClosesAtOnceUncounted) {
  // No probe is registered here for either kind, so the pictures load as usual and the showing is
  // the step that finds nothing to draw with.
  for (EAdUnitType::E kind : {EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD}) {
    SCOPED_TRACE(EAdUnitType::GetString(kind));
    scheduler.lines.clear();
    std::unique_ptr<ExampleAdUnit> unit;
    if (kind == EAdUnitType::_INTERSTITIAL)
      unit = std::make_unique<ExampleInterstitial>(EAdNetworkType::_CROSS_PROMOTION, ExampleAdUnit::AdUnitsId{});
    else
      unit = std::make_unique<ExampleReward>(EAdNetworkType::_CROSS_PROMOTION, ExampleAdUnit::AdUnitsId{});
    RuleCrossData creative = OwnCreative("/64x64/i.png", "/320x240/s.png");
    unit->Load(1, 12, &creative);
    ASSERT_TRUE(LoadedOrFailed(*unit));
    ASSERT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_READY);
    // Drops what the load may have logged, so that the count of 1 below belongs to Show alone.
    errors.clear();
    unit->Show(5);
    // Each kind ends in its own way: the interstitial with Destroy, the reward by answering false
    // (nothing earned) and then asking for the next unit. Neither list holds OnShowing, which is
    // what makes the ad uncounted.
    Lines expected = kind == EAdUnitType::_INTERSTITIAL ? Lines{"Destroy"}
                                                        : Lines{"OnRewardFinished false", "RunLoadNextAdUnit"};
    EXPECT_EQ(scheduler.lines, expected);
    EXPECT_EQ(errors.Count("no view draws"), 1) << errors.text();
  }
}

TEST_F(OwnAdUnitsTest, ABannerShownTwiceCountsOnceAndHidesOnItsView) {
  view.Register(EAdUnitType::_BANNER);
  scheduler.started = true;
  ExampleBanner unit(EAdNetworkType::_CROSS_PROMOTION, {});
  RuleCrossData creative = OwnCreative("", "/320x50/s.png");
  unit.Load(1, 4, &creative);
  ASSERT_TRUE(LoadedOrFailed(unit));
  ASSERT_EQ(unit._eAdUnitStatus(), EAdUnitStatus::_READY);
  // Show, Hide, Show hands the banner to the view twice, yet the scheduler's lines below hold a
  // single OnShowing for the unit.
  unit.Show(30);
  unit.Hide();
  unit.Show(30);
  EXPECT_EQ(view.shows, 2);
  EXPECT_EQ(view.hides, 1);
  ASSERT_NE(view.content, nullptr);
  // Without an icon path the banner's picture is offered through GetScreenOnly and GetIcon stays
  // null.
  EXPECT_EQ(view.content->GetIcon(), nullptr);
  EXPECT_EQ(view.content->GetScreenOnly()->width(), 320);
  EXPECT_EQ(scheduler.lines, (Lines{"Show", "OnShowing"}));
}

// Nothing drawn is nothing shown: without a view a banner or game top is not counted, and it is
// counted once a view draws it.
TEST_F(OwnAdUnitsTest, AWidgetCountsItsShowingOnlyOnceAViewDrawsIt) {
  for (EAdUnitType::E kind : {EAdUnitType::_BANNER, EAdUnitType::_GAME_TOP}) {
    SCOPED_TRACE(EAdUnitType::GetString(kind));
    // ShowingReports counts over the whole trace, so the banner's one report would otherwise be
    // carried into the game top's round.
    trace.clear();
    std::unique_ptr<ExampleAdUnit> unit;
    if (kind == EAdUnitType::_BANNER)
      unit = std::make_unique<ExampleBanner>(EAdNetworkType::_CROSS_PROMOTION, ExampleAdUnit::AdUnitsId{});
    else
      unit = std::make_unique<ExampleGameTop>(EAdNetworkType::_GAME_OFFERS);
    RuleCrossData creative = OwnCreative("/64x64/i.png", "/320x50/s.png");
    unit->Load(1, 4, &creative);
    ASSERT_TRUE(LoadedOrFailed(*unit));
    ASSERT_EQ(unit->_eAdUnitStatus(), EAdUnitStatus::_READY);
    unit->Show(30);
    EXPECT_EQ(ShowingReports(), 0);
    ProbeView drawn;
    drawn.Register(kind);
    // The same unit that was refused a view above is shown twice more: two draws, but one report.
    unit->Show(30);
    unit->Show(30);
    EXPECT_EQ(drawn.shows, 2);
    EXPECT_EQ(ShowingReports(), 1);
    // Empties the entry while the probe still exists; it goes out of scope at the end of this
    // round.
    OwnAdViews::Set(kind, {});
  }
}

// The view must not keep what a destroyed unit owned; another unit's content it keeps.
TEST_F(OwnAdUnitsTest, ADroppedUnitLeavesTheViewOnlyWhatIsNotItsOwn) {
  view.Register(EAdUnitType::_BANNER);
  auto first = std::make_unique<ExampleBanner>(EAdNetworkType::_CROSS_PROMOTION, ExampleAdUnit::AdUnitsId{});
  ExampleBanner second(EAdNetworkType::_CROSS_PROMOTION, {});
  RuleCrossData creative = OwnCreative("", "/320x50/s.png");
  first->Load(1, 4, &creative);
  second.Load(1, 5, &creative);
  ASSERT_TRUE(LoadedOrFailed(*first));
  ASSERT_TRUE(LoadedOrFailed(second));
  first->Show(30);
  // The address is kept for comparison, to prove that the second unit really brought its own
  // content.
  IOnLoaderAdUnit* firstContent = view.content;
  second.Show(30);
  IOnLoaderAdUnit* secondContent = view.content;
  ASSERT_NE(firstContent, secondContent);
  // The first unit goes after the second took over the view, so its drop must match neither the
  // content nor the listener held there.
  first.reset();
  EXPECT_EQ(view.content, secondContent);
  EXPECT_EQ(view.listener, &second);
  // Destroy drops the content while the unit object lives on, so its address stays valid as a
  // listener.
  second.Destroy();
  EXPECT_EQ(view.content, nullptr);
  EXPECT_EQ(view.listener, &second) << "a unit that is only dropped still hears its view";
  second.Show(30);  // dropped: nothing to show
  EXPECT_EQ(view.shows, 2);
}

TEST_F(OwnAdUnitsTest, AUnitDestroyedMidDownloadIsNeverHeardOf) {
  // The two-second delay holds the icon's download open long enough for the unit to be destroyed
  // during it.
  backend().SetFault("/content/pic/64x64/late.png", {{"fault", "delay"}, {"seconds", 2}});
  view.Register(EAdUnitType::_INTERSTITIAL);
  auto unit = std::make_unique<ExampleInterstitial>(EAdNetworkType::_CROSS_PROMOTION, ExampleAdUnit::AdUnitsId{});
  RuleCrossData creative = OwnCreative("/64x64/late.png", "/64x64/s.png");
  unit->Load(1, 12, &creative);
  // Waits for the request to be really under way; destroying the unit earlier would test a load
  // that had not begun.
  ASSERT_TRUE(FramesUntil([] { return inFlight() == 1; }));
  unit.reset();
  ASSERT_TRUE(Settle());
  // Frames beyond the end of the download, in which a late callback would show itself.
  Frames(FramesOf(3));
  EXPECT_TRUE(scheduler.lines.empty());
  EXPECT_EQ(UnitOps(), (Lines{"load"}));
  EXPECT_EQ(view.shows, 0);
}

}  // namespace
}  // namespace test
