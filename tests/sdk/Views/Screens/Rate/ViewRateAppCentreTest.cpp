// The rate dialog through the real SDK centre after a real start-up against the
// development backend: the centre opens it while the rate window is open, in
// the language active then, its gate guards the store, and the report carries
// the backend's question id.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "sdk/Net/Records/TRate.h"
#include "sdk/StartUpFixture.h"
#include "sdk/TambroEntry.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/ParentControlButton.h"
#include "sdk/Views/Screens/Rate/ViewRateApp.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewsFullScreens.h"
#include "sdk/VivuriDev.h"

namespace test {
namespace {

class ViewRateAppCentreTest : public StartUpFixture {
 protected:
  void SetUp() override {
    StartUpFixture::SetUp();
    eng::Input::Attach(*engine);
    eng::UrlOpener::SetHandler([](const std::string&) { return true; });
    Launch(Config(backend().url()));
    ASSERT_TRUE(FramesUntil([] { return TambroCenter::_center() && TambroCenter::_center()->_isStarted(); }));
    ASSERT_TRUE(FramesUntil([] { return ViewRateApp::_this() != nullptr; }));
    // The preloader left the SDK fader black over the game, as the game manager finds it.
    ASSERT_TRUE(FramesUntil([this] { return gameScenes > 0; }, 600));
    bool clear = false;
    Fader::_this()->StartingFrom50([&clear] { clear = true; });
    ASSERT_TRUE(FramesUntil([&clear] { return clear; }, 600));
    rate = TambroViews::_this()->mc_viewsFullScreens->mc_viewRateApp;
    gate = TambroViews::_this()->mc_viewsFullScreens->mc_viewParentControl;
  }
  void TearDown() override {
    eng::UrlOpener::SetHandler(nullptr);
    eng::Input::Reset();
    StartUpFixture::TearDown();
  }

  void Tap(const AButton& b) {
    eng::Vec3 world = b.transform().TransformPoint({b.mh_boxCollider->offset(), 0});
    eng::Vec3 px = TambroViews::_this()->_camera()->WorldToScreenPoint(world);
    for (eng::PointerEvent type : {eng::PointerEvent::Down, eng::PointerEvent::Up}) {
      eng::Input::pointers().Push(type, 1, {px.x, px.y});
      Frame();
    }
  }
  void Show() {
    TambroCenter::_thisExtra()->ShowRateApp(nullptr, [this](ERateAppResult::E r) { results.push_back(r); });
  }
  bool Standing(AView* view, bool sliding) { return view->gameObject().activeSelf() && !sliding; }
  // Asks the centre; when the dialog opens, closes it with its close button. The answer the caller got.
  ERateAppResult::E AskAndClose() {
    results.clear();
    Show();
    if (results.empty()) {
      EXPECT_TRUE(FramesUntil([this] { return Standing(rate, rate->isSliding()); }, 200));
      Tap(*rate->mc_butClosed);
      EXPECT_TRUE(FramesUntil([this] { return !results.empty(); }, 600));
    }
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(rate->gameObject().activeSelf());
    return results.empty() ? ERateAppResult::_NONE : results.back();
  }

  ViewRateApp* rate = nullptr;
  ViewParentControl* gate = nullptr;
  std::vector<ERateAppResult::E> results;
};

TEST_F(ViewRateAppCentreTest, TheCentreOpensItInTheActiveLanguageAndAPassedGateReachesTheStore) {
  TRate{kNow - 1, 7}.Apply();  // the window is open; the backend's question is 7
  ASSERT_EQ(Locales::_this()->SetLanguageActive(15), 15);
  Show();
  ASSERT_TRUE(FramesUntil([this] { return Standing(rate, rate->isSliding()); }, 200));
  // The first opening after the start-up speaks the active language, not the start-up layout's English.
  EXPECT_EQ(rate->mh_textTitle1->text, "Gefällt Ihnen das Spiel?");
  EXPECT_EQ(rate->mh_textTitle2->text, "Jetzt bewerten!");
  backend().ClearRequests();
  trace.clear();
  Tap(*rate->mh_butRate);
  ASSERT_TRUE(FramesUntil([this] { return Standing(gate, gate->isAnimating()); }, 300));
  for (ParentControlButton* b : gate->ml_butParentControl)
    if (b->_number() == gate->_rndAnswer()) Tap(*b);
  ASSERT_TRUE(FramesUntil([this] { return !results.empty(); }, 600));
  EXPECT_EQ(results, (std::vector<ERateAppResult::E>{ERateAppResult::_REDIRECT}));
  auto urls = TraceOf("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["url"], "market://details?id=" + VivuriDev::_this()->GetPackageName());
  ASSERT_TRUE(Settle());
  auto reports = RequestsTo("/api/ETRateApp");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(Field(reports[0], "AdPriceLevel"), "3");
  EXPECT_EQ(Field(reports[0], "RuleId"), "7");
  EXPECT_FALSE(ViewsFullScreens::_this()->_collider_2D()->enabled) << "the game gets its screen back";
}

TEST_F(ViewRateAppCentreTest, WhileTheBackendsNextShowTimeLiesAheadNothingShowsAndNothingIsReported) {
  TRate{kNow + 3600, 7}.Apply();
  backend().ClearRequests();
  Show();
  EXPECT_EQ(results, (std::vector<ERateAppResult::E>{ERateAppResult::_NONE}));
  Frames(60);
  EXPECT_FALSE(rate->gameObject().activeSelf());
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(RequestsTo("/api/ETRateApp").empty());
}

TEST_F(ViewRateAppCentreTest, AfterTheDialogTheWindowFollowsTheTimeTheReportsAnswerSets) {
  TRate{kNow - 1, 3}.Apply();
  backend().ClearRequests();
  EXPECT_EQ(AskAndClose(), ERateAppResult::_CANCEL);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(RequestsTo("/api/ETRateApp").size(), 1u);
  ASSERT_EQ(TRate::_qID(), 7) << "the report's answer was not applied";
  const int64_t next = TRate::_rateAppTimeShowNext();
  nowMs = next * 1000;  // the backend's very second: not yet
  EXPECT_EQ(AskAndClose(), ERateAppResult::_NONE);
  nowMs = (next + 1) * 1000;
  EXPECT_EQ(AskAndClose(), ERateAppResult::_CANCEL);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(RequestsTo("/api/ETRateApp").size(), 2u);
}

// The report fails or its answer does not read: the backend's old time has passed, yet the dialog
// that just showed does not come again in this run.
class ViewRateAppFailedReportTest : public ViewRateAppCentreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ViewRateAppFailedReportTest, AfterTheDialogEveryLaterAskIsAnsweredNone) {
  backend().SetFault("/api/ETRateApp", {{"fault", GetParam()}});
  TRate{kNow - 1, 3}.Apply();
  EXPECT_EQ(AskAndClose(), ERateAppResult::_CANCEL);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(TRate::_rateAppTimeShowNext(), kNow - 1) << "the failed report changed the timing";
  EXPECT_EQ(AskAndClose(), ERateAppResult::_NONE);
  nowMs += 3 * 24 * 3600 * 1000LL;
  EXPECT_EQ(AskAndClose(), ERateAppResult::_NONE);
  backend().ClearFaults();
}

INSTANTIATE_TEST_SUITE_P(Faults, ViewRateAppFailedReportTest, ::testing::Values("status", "invalid_json", "reset"),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
}  // namespace test
