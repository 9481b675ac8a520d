// The rate dialog through real taps on the views camera, with the real parental
// gate, and its report reaching the development backend over loopback.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/NetFixture.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/Net/Records/TRate.h"
#include "sdk/Views/BannerPauses.h"
#include "sdk/Views/Screens/ParentControlButton.h"
#include "sdk/Views/Screens/Rate/RateCentre.h"
#include "sdk/Views/Screens/Rate/ViewRateApp.h"
#include "sdk/Views/Screens/ScreenRects.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/ViewsFixture.h"
#include "sdk/Views/ViewsFullScreens.h"
#include "support/DevBackend.h"

namespace test {
namespace {

constexpr int kNetFrames = 4000;  // bound for an answer over loopback, not a timing

// Runs the dialog against a live local backend and keeps what comes out of it: calls holds the
// before callback's arguments, results the answers, opened the store addresses. The tests compare
// whole vectors, so an extra or repeated callback fails them as surely as a lost one.
class ViewRateAppTest : public ViewsFixture {
 protected:
  static DevBackend& backend() { return DevBackend::Shared(); }

  // The backend is shared between tests, so faults and recorded requests from an earlier one are
  // cleared first. The view pointers are read last because BuildViews() has to run before the
  // layer and its screens can be looked up.
  void SetUp() override {
    ViewsFixture::SetUp();
    backend().ClearFaults();
    backend().ClearRequests();
    NetFixture::ConfigureHttp();
    dbLocal::Create();
    DevInfo::Create("com.toothyzoo.test", EStoreType::_GOOGLE_PLAY);
    DevInfo::_thisW()->OnCreate(1, "client-1", "14", "42");
    host = eng::GameObject::Create("NetHost");
    std::string base = backend().url();
    NetRequest::Create(host, NetAccount{DevBackend::kAccount, DevBackend::kToken, true, EContentRating::_CHILDREN},
                       BackendAddresses{base, base, base, base, base, base + "/evXX"});
    // Records the address and returns true in place of opening a store, so a test can check both
    // the address and the number of openings.
    eng::UrlOpener::SetHandler([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    BuildViews();
    layer = TambroViews::_this()->mc_viewsFullScreens;
    rate = layer->mc_viewRateApp;
    gate = layer->mc_viewParentControl;
  }
  void TearDown() override {
    // A test may have pointed mc_banner at a local of its own, which is gone by the time TearDown
    // runs. It is reset before the views are torn down, so that nothing there can reach it; the
    // URL handler goes too, since it captures this fixture.
    Schedulers::mc_banner = nullptr;
    eng::UrlOpener::SetHandler(nullptr);
    ViewsFixture::TearDown();
  }

  // Frames run much faster than an answer over loopback arrives. While a request is in flight each
  // step first waits briefly for network activity, so a frame bound is not used up before the
  // backend could reply; with nothing in flight there is no wait.
  void Step() {
    if (eng::HttpClient::Shared().inFlight()) eng::HttpClient::Shared().AwaitActivity(5);
    ViewsFixture::Step();
  }
  // The condition is tested before each step, so one that already holds costs no frame, and once
  // more at the end, so one met by the very last step still counts.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = kNetFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step();
    return done();
  }

  // Opens the dialog and steps until its panel stands in place.
  void Open() {
    ViewRateApp::_this()->Show([this](bool b) { calls.push_back(b ? "before(true)" : "before(false)"); },
                               [this](ERateAppResult::E r) { results.push_back(r); });
    // A failed ASSERT in a helper leaves only the helper, not the test that called it; the test
    // then runs on with the panel not in place.
    ASSERT_TRUE(StepUntil([this] { return !rate->isSliding(); }, 120));
  }
  // Aims at the centre of the collider, which may lie off the button's origin. The point is worked
  // out at the moment of the tap, so it is also right while the panel is moving.
  void TapButton(const AButton& b) { Tap(b.transform().TransformPoint({b.mh_boxCollider->offset(), 0})); }
  // Taps one button: the first whose match with the answer equals the argument. With buttons 3, 7,
  // 9 and the answer 7, true taps 7 and false taps 3. The wait comes first because the gate must
  // be active and at rest before it is tapped.
  void TapGate(bool right) {
    ASSERT_TRUE(StepUntil([this] { return gate->gameObject().activeSelf() && !gate->isAnimating(); }, 300));
    for (ParentControlButton* b : gate->ml_butParentControl)
      if ((b->_number() == gate->_rndAnswer()) == right) return TapButton(*b);
  }
  // Waits for the caller's answer only. The report may still be on its way then, which is why
  // Reports() does a wait of its own.
  bool Answered() {
    return StepUntil([this] { return !results.empty(); }, 600);
  }
  // The rate reports that reached the backend, as their result values.
  std::vector<std::string> Reports() {
    // Requests are read only once none is in flight, or a report just sent could be missed. In
    // these tests a close arrives as "1", a gate not passed as "2" and a passed gate as "3".
    StepUntil([] { return eng::HttpClient::Shared().inFlight() == 0; });
    std::vector<std::string> out;
    for (const auto& r : backend().Requests()) {
      if (r["path"] != "/api/ETRateApp") continue;
      for (const auto& f : r["fields"])
        if (f[0] == "AdPriceLevel") out.push_back(f[1]);
    }
    return out;
  }
  // Index of the first trace event `ev`, or -1.
  int TraceIndex(const std::string& ev) const {
    // The position in the trace stands for the time of the event, so two indices can be compared
    // to tell which came first.
    for (size_t i = 0; i < trace.size(); ++i)
      if (trace[i]["ev"] == ev) return int(i);
    return -1;
  }

  // The tests set its language before a Show and read its count of gates afterwards. As a member
  // it exists before SetUp() builds the views and outlives their TearDown().
  RateCentre centre;
  eng::GameObject* host = nullptr;
  ViewsFullScreens* layer = nullptr;
  ViewRateApp* rate = nullptr;
  ViewParentControl* gate = nullptr;
  std::vector<std::string> calls, opened;
  std::vector<ERateAppResult::E> results;
};

// --- the flows

TEST_F(ViewRateAppTest, CloseAnswersCancelOnceOpensNoStoreAndTellsTheBackend) {
  Open();
  EXPECT_TRUE(layer->mh_collider_2D->enabled) << "the game is blocked while it shows";
  EXPECT_FALSE(layer->mh_spRenBackground->shown()) << "the dialog dims the screen itself";
  TapButton(*rate->mc_butClosed);
  ASSERT_TRUE(Answered());
  // Runs on after the answer, so that a second result or a late store opening has time to appear
  // before the exact comparisons below.
  Steps(60);
  EXPECT_EQ(results, (std::vector<ERateAppResult::E>{ERateAppResult::_CANCEL}));
  EXPECT_EQ(calls, (std::vector<std::string>{"before(true)", "before(false)"}));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(centre.gates, 0) << "no gate in front of a close";
  EXPECT_FALSE(rate->gameObject().activeSelf());
  EXPECT_FALSE(layer->mh_collider_2D->enabled);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"1"}));
  // The backend's answer is applied: its question id goes with the next report.
  EXPECT_TRUE(StepUntil([] { return TRate::_qID() == 7; }));
}

TEST_F(ViewRateAppTest, RateWithTheGatePassedOpensTheStoreAfterTheReport) {
  Open();
  TapButton(*rate->mh_butRate);
  TapGate(true);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(results, (std::vector<ERateAppResult::E>{ERateAppResult::_REDIRECT}));
  EXPECT_EQ(calls, (std::vector<std::string>{"before(true)", "before(false)"}));
  EXPECT_EQ(centre.gates, 1);
  EXPECT_EQ(opened, (std::vector<std::string>{RateCentre::kStore}));
  int report = TraceIndex("rate"), store = TraceIndex("url");
  // A missing event gives -1, and a missing report would then count as earlier than the store.
  // Finding the report first keeps the comparison below meaningful.
  ASSERT_GE(report, 0);
  EXPECT_LT(report, store) << "the result is sent before the store opens";
  EXPECT_EQ(Reports(), (std::vector<std::string>{"3"}));
  EXPECT_FALSE(layer->mh_collider_2D->enabled);
}

// The gate opens over the dialog: the game stays blocked and the banner paused until both are gone.
TEST_F(ViewRateAppTest, ItsGateSharesTheLayerAndTheBannerResumesOnceWhenBothAreGone) {
  // Declared in the test, so the global pointer set next must not outlive it in use; TearDown()
  // resets it before the views go.
  BannerPauses banner;
  Schedulers::mc_banner = &banner;
  Open();
  TapButton(*rate->mh_butRate);
  ASSERT_TRUE(StepUntil([this] { return gate->gameObject().activeSelf() && !gate->isAnimating(); }, 300));
  // Each open view counts as one holder of the layer. The collider may be released only when the
  // count is back at 0, not when the first of the two leaves.
  EXPECT_EQ(layer->_holders(), 2u) << "the dialog and its gate";
  EXPECT_TRUE(layer->mh_collider_2D->enabled);
  TapGate(true);
  ASSERT_TRUE(Answered());
  EXPECT_FALSE(layer->mh_collider_2D->enabled);
  EXPECT_EQ(layer->_holders(), 0u);
  // Two views held the layer, yet the banner gets one pause and one resume: it follows the layer's
  // first and last holder, not each view.
  EXPECT_EQ(banner.pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(errors.Count("ViewsFullScreens"), 0) << errors.text();
}

// The two ways to miss the gate. Both must look the same to the caller and to the backend, so one
// test body serves them.
struct Failed {
  const char* name;
  bool close;  // close the gate, else a wrong answer
};

class ViewRateAppGateTest : public ViewRateAppTest, public ::testing::WithParamInterface<Failed> {};

TEST_P(ViewRateAppGateTest, AGateNotPassedAnswersParentFailedAndOpensNoStore) {
  Open();
  TapButton(*rate->mh_butRate);
  if (GetParam().close) {
    // TapGate() waits for the gate itself; the close button is tapped directly, so this branch
    // needs the same wait.
    ASSERT_TRUE(StepUntil([this] { return gate->gameObject().activeSelf() && !gate->isAnimating(); }, 300));
    TapButton(*gate->mc_butClosed);
  } else {
    TapGate(false);
  }
  ASSERT_TRUE(Answered());
  Steps(60);
  EXPECT_EQ(results, (std::vector<ERateAppResult::E>{ERateAppResult::_PARENT_FAILED}));
  EXPECT_EQ(calls, (std::vector<std::string>{"before(true)", "before(false)"}));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Reports(), (std::vector<std::string>{"2"}));
  EXPECT_FALSE(layer->mh_collider_2D->enabled);
}

INSTANTIATE_TEST_SUITE_P(Gate, ViewRateAppGateTest, ::testing::Values(Failed{"Closed", true}, Failed{"Wrong", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Taps at both ends of the dialog's life: one while the panel slides in, two more while it slides
// out after an accepted close. Only the accepted one may lead to an answer, a gate or a report.
TEST_F(ViewRateAppTest, TapsDuringTheSlidesAreIgnoredAndTwoTapsGiveOneResult) {
  ViewRateApp::_this()->Show(nullptr, [this](ERateAppResult::E r) { results.push_back(r); });
  Steps(10);
  ASSERT_TRUE(rate->isSliding());
  TapButton(*rate->mh_butRate);  // the press ends while the panel still slides in
  ASSERT_TRUE(StepUntil([this] { return !rate->isSliding(); }, 120));
  // Leaves time for an early tap that was wrongly kept to take effect, by closing the dialog or
  // opening the gate.
  Steps(30);
  EXPECT_TRUE(rate->gameObject().activeSelf()) << "the early tap did nothing";
  EXPECT_EQ(centre.gates, 0);
  TapButton(*rate->mc_butClosed);
  Steps(20);
  // Makes sure the two taps below really fall into the slide away; with the dialog already gone
  // they would prove nothing.
  ASSERT_TRUE(rate->isSliding());
  TapButton(*rate->mh_butRate);  // while it slides away
  TapButton(*rate->mc_butClosed);
  ASSERT_TRUE(Answered());
  Steps(120);
  EXPECT_EQ(results, (std::vector<ERateAppResult::E>{ERateAppResult::_CANCEL}));
  EXPECT_EQ(centre.gates, 0);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"1"}));
}

TEST_F(ViewRateAppTest, ASecondShowWhileOpenGetsNoneAndTheFirstCallerStillGetsItsResult) {
  Open();
  std::vector<ERateAppResult::E> second;
  ViewRateApp::_this()->Show(nullptr, [&second](ERateAppResult::E r) { second.push_back(r); });
  // No frame runs between the second Show and this check, so the refusal has to come from within
  // the call itself.
  EXPECT_EQ(second, (std::vector<ERateAppResult::E>{ERateAppResult::_NONE}));
  EXPECT_NE(errors.text().find("Show while open"), std::string::npos);
  TapButton(*rate->mc_butClosed);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(results, (std::vector<ERateAppResult::E>{ERateAppResult::_CANCEL}));
  // Opened again, it answers again: no slide handle was left behind.
  results.clear();
  Open();
  TapButton(*rate->mc_butClosed);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(results, (std::vector<ERateAppResult::E>{ERateAppResult::_CANCEL}));
  // The refused callback must not have been stored: two closes later it has still been called just
  // once.
  EXPECT_EQ(second.size(), 1u);
}

// --- the look in motion

TEST_F(ViewRateAppTest, ThePanelSlidesUpFromBelowTheScreenAndTheRaysTurnSlowly) {
  // Both callbacks are null here, so Show and the slide must cope without them.
  ViewRateApp::_this()->Show(nullptr, nullptr);
  Step();
  // The screen is 2 units high around 0, so a panel is just out of sight when its centre lies half
  // its own height plus 1 below. For a panel 1.8 high that is -1.9. One frame has already moved
  // it, so the check asks only for less than half of that, -0.95.
  float start = -rate->outerSize().y / 2 - 1;
  EXPECT_LT(rate->mh_trans->localPosition().y, start / 2) << "it starts below the screen";
  ASSERT_TRUE(StepUntil([this] { return !rate->isSliding(); }, 120));
  EXPECT_FLOAT_EQ(rate->mh_trans->localPosition().y, 0);
  EXPECT_NEAR(rate->mc_spRenFon->color.a, ViewRateApp::kDimmer, 1e-5f);
  ASSERT_EQ(rate->mhl_transSun.size(), 5u);
  float before = rate->mhl_transSun[2]->localEulerAngles().z;
  Steps(60);
  // 13 degrees in 60 frames is about 0.22 a frame; the negative sign fixes the direction of the
  // turn.
  EXPECT_NEAR(rate->mhl_transSun[2]->localEulerAngles().z - before, -13.0f, 0.05f);
  Step();
  // Several target lines may have been traced during the slide. The last one describes the panel
  // at rest, and the buttons are looked up by name because their order does not matter.
  auto lines = Events("targets");
  ASSERT_FALSE(lines.empty());
  std::vector<std::string> names;
  for (const auto& item : lines.back()["items"]) names.push_back(item["name"]);
  EXPECT_NE(std::find(names.begin(), names.end(), "sdk:rate:close"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "sdk:rate:rate"), names.end());
}

TEST_F(ViewRateAppTest, TheAnimalIsBuiltFromItsResourceUnderThePanelAndMoves) {
  ASSERT_NE(rate->mh_transAnimal, nullptr);
  EXPECT_TRUE(rate->mh_transAnimal->IsChildOf(rate->mh_trans));
  std::vector<eng::SpriteRenderer*> parts;
  // The dialog has not been opened yet, so the search is told to include inactive objects too.
  rate->mh_transAnimal->gameObject().GetComponentsInChildren(parts, true);
  ASSERT_GE(parts.size(), 4u);
  for (eng::SpriteRenderer* p : parts) {
    EXPECT_NE(p->sprite, nullptr) << p->gameObject().name();
    EXPECT_GT(p->sortingOrder, rate->mh_spRenBg2->sortingOrder) << "drawn over the panel";
  }
  Open();
  eng::Transform* arm = nullptr;
  for (eng::SpriteRenderer* p : parts)
    if (p->gameObject().name() == "ArmR") arm = &p->transform();
  ASSERT_NE(arm, nullptr);
  // The limits start far outside the possible angles, so the first frame sets both. Measuring the
  // sweep over 120 frames avoids depending on where in its wave the arm happens to be.
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 120; ++i) {
    Step();
    low = std::min(low, arm->localEulerAngles().z), high = std::max(high, arm->localEulerAngles().z);
  }
  EXPECT_GT(high - low, 20.0f) << "it waves";
}

// --- the texts: the language active when it is shown

struct Language {
  int32_t id;
  const char* question;
  const char* action;
};

class ViewRateAppTextTest : public ViewRateAppTest, public ::testing::WithParamInterface<Language> {};

TEST_P(ViewRateAppTextTest, ShowSetsTheTextsOfTheActiveLanguage) {
  // Set before Open() because the titles are chosen when the dialog is shown, not when the views
  // are built.
  centre.language = GetParam().id;
  Open();
  EXPECT_EQ(rate->mh_textTitle1->text, GetParam().question);
  EXPECT_EQ(rate->mh_textTitle2->text, GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(Languages, ViewRateAppTextTest,
                         ::testing::Values(Language{15, "Gefällt Ihnen das Spiel?", "Jetzt bewerten!"},
                                           Language{30, "Понравилась игра?", "Оценить сейчас!"},
                                           Language{22, "ゲームは気に入りましたか?", "今すぐ評価してください!"},
                                           Language{41, "喜歡這個遊戲嗎？", "現在就評價吧"},
                                           Language{9, "Like the Game ?", "Rate now!"},  // Dutch: not listed
                                           Language{10, "Like the Game ?", "Rate now!"}),
                         [](const auto& p) { return "Id" + std::to_string(p.param.id); });

TEST_F(ViewRateAppTest, ALanguageChangedBetweenTwoShowsReachesTheSecondWithoutALayout) {
  centre.language = 15;
  Open();
  TapButton(*rate->mc_butClosed);
  ASSERT_TRUE(Answered());
  centre.language = 30;
  results.clear();
  Open();
  EXPECT_EQ(rate->mh_textTitle1->text, "Понравилась игра?");
  EXPECT_EQ(rate->_systemLanguage(), 30);
}

// A window size, a language id and the font sizes the two titles have there at full size. A title
// too wide for its room may end up smaller; ExpectFontOf() allows for that.
struct Fonts {
  int w, h;
  int32_t id;
  int question, action;
};

class ViewRateAppFontTest : public ViewRateAppTest, public ::testing::WithParamInterface<Fonts> {};

// A title keeps the size of its language and orientation where it fits its room, and is made
// just small enough to fit where it does not.
void ExpectFontOf(eng::Text& text, int size, float room, const std::string& at) {
  int shown = text.fontSize;
  // The text is measured at its full size, then given its shown size back, because the width taken
  // further down must be that of the title as shown.
  text.fontSize = size;
  float full = TambroViews::WidthOf(text);
  text.fontSize = shown;
  if (full <= room) {
    EXPECT_EQ(shown, size) << at << ": " << text.text;
    return;
  }
  // With size 100, a full width of 2.0 and a room of 1.5, the share is 75: the title must fit 1.5
  // and be at least 73. The lower bound catches a title shrunk more than it needs.
  EXPECT_LE(TambroViews::WidthOf(text), room) << at;
  // No smaller than the share of its room needs (a pixel or two for the fonts' rounding).
  EXPECT_GE(float(shown), float(size) * room / full - 2) << at << ": " << text.text;
}

TEST_P(ViewRateAppFontTest, FontSizesFollowOrientationAndLanguage) {
  // The size comes before Open(), since the font depends on the orientation. The rooms are read
  // after it, when the panel has been laid out for that size.
  Resize(GetParam().w, GetParam().h);
  centre.language = GetParam().id;
  Open();
  ExpectFontOf(*rate->mh_textTitle1, GetParam().question, rate->title1Room(), "question");
  ExpectFontOf(*rate->mh_textTitle2, GetParam().action, rate->title2Room(), "action");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ViewRateAppFontTest,
                         ::testing::Values(Fonts{1280, 720, 10, 100, 80}, Fonts{720, 1280, 10, 55, 44},
                                           Fonts{1280, 720, 30, 100, 76}, Fonts{720, 1280, 14, 55, 40},
                                           Fonts{720, 1280, 22, 50, 30}, Fonts{1280, 720, 22, 90, 50},
                                           Fonts{1280, 720, 16, 100, 60}, Fonts{1024, 768, 15, 100, 80}),
                         [](const auto& p) {
                           return std::to_string(p.param.w) + "x" + std::to_string(p.param.h) + "_Id" +
                                  std::to_string(p.param.id);
                         });

// Stricter than ExpectFontOf(), which accepts a smaller font where a title is too wide: the
// English titles must fit without any shrinking.
TEST_F(ViewRateAppTest, EnglishTitlesKeepTheirFullSizeInBothOrientations) {
  for (auto [w, h, question, action] : {std::tuple{1280, 720, 100, 80}, std::tuple{720, 1280, 55, 44}}) {
    Resize(w, h);
    Open();
    EXPECT_EQ(rate->mh_textTitle1->fontSize, question) << w << "x" << h;
    EXPECT_EQ(rate->mh_textTitle2->fontSize, action) << w << "x" << h;
    // Closed before the next round, because a Show on an open dialog is answered with _NONE. The
    // results are cleared so that the next Answered() waits for a new one.
    TapButton(*rate->mc_butClosed);
    ASSERT_TRUE(Answered());
    results.clear();
  }
}

// --- layout: at every size and in every language, each part where it belongs

// The world box around a local rectangle, turned and scaled as its object is.
Rect WorldRect(const eng::Transform& t, float x0, float y0, float x1, float y1) {
  // Starts inside out, so the first corner replaces all four sides. All corners are needed because
  // on a turned object any of them can be the outermost: a 2 by 2 square turned by 45 degrees has
  // a box about 2.83 wide.
  Rect r{1e9f, 1e9f, -1e9f, -1e9f};
  for (eng::Vec3 local : {eng::Vec3{x0, y0, 0}, eng::Vec3{x1, y0, 0}, eng::Vec3{x0, y1, 0}, eng::Vec3{x1, y1, 0}}) {
    eng::Vec3 p = t.TransformPoint(local);
    r = {std::min(r.left, p.x), std::min(r.bottom, p.y), std::max(r.right, p.x), std::max(r.top, p.y)};
  }
  return r;
}
Rect RectOf(const eng::SpriteRenderer& r) {
  eng::LocalRect l = r.bounds();
  return WorldRect(r.transform(), l.x0, l.y0, l.x1, l.y1);
}
// Takes the position as the middle of the text, so it holds only for centred anchors, and uses the
// width and height without the object's turn or scale.
Rect RectOf(const eng::Text& t) {
  eng::Vec3 c = t.transform().position();
  return Around(c, t.width(), t.height());
}
// The collider is stored as centre and size: an offset of 0.1 and a width of 0.4 give the local
// edges -0.1 and 0.3, which then go through the button's transform.
Rect BoxOf(const AButton& b) {
  eng::Vec2 o = b.mh_boxCollider->offset(), s = b.mh_boxCollider->size();
  return WorldRect(b.transform(), o.x - s.x / 2, o.y - s.y / 2, o.x + s.x / 2, o.y + s.y / 2);
}
// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

TEST_F(ViewRateAppTest, EveryPartLiesWhereItBelongsAtEverySizeAndLanguage) {
  std::vector<int32_t> checked, skipped;
  // Ids without texts of their own are passed over; they would only repeat the fallback's layout.
  // The rest are sorted by whether the fonts can draw both titles, as widths measured without the
  // glyphs would say nothing.
  for (int32_t id = 0; id < 44; ++id) {
    if (!rate->texts().Has(id)) continue;
    const RateText& t = rate->texts().For(id);
    (Drawable(t.question + t.action, *rate->mh_textTitle1) ? checked : skipped).push_back(id);
  }
  // Without this floor, a machine with few fonts would skip nearly every language and the test
  // would pass having checked almost nothing.
  EXPECT_GE(checked.size(), 20u);
  for (const auto& [w, h] : kScreenSizes) {
    Resize(w, h);
    TambroViews* root = TambroViews::_this();
    // Read again after each Resize(), since the visible width in units changes with the aspect
    // ratio.
    eng::Vec2 full = root->_screenFullSize();
    Rect screen = Around(root->transform().position(), full.x, full.y);
    for (int32_t id : checked) {
      centre.language = id;
      Open();
      std::string at = std::to_string(w) + "x" + std::to_string(h) + " language " + std::to_string(id);
      Rect outer = RectOf(*rate->mh_spRenBg), inner = RectOf(*rate->mh_spRenBg2);
      EXPECT_TRUE(screen.Holds(outer)) << at;
      EXPECT_TRUE(outer.Holds(inner)) << at;
      Rect question = RectOf(*rate->mh_textTitle1), action = RectOf(*rate->mh_textTitle2);
      Rect rateBox = BoxOf(*rate->mh_butRate), like = RectOf(*rate->mc_spRenLike);
      for (const Rect& r : {question, action, rateBox, like}) EXPECT_TRUE(inner.Holds(r)) << at;
      // The close button is held only to the screen, not to the panel, so it may stick out over
      // the panel's edge.
      EXPECT_TRUE(screen.Holds(BoxOf(*rate->mc_butClosed))) << at;
      EXPECT_FALSE(Overlap(action, rateBox)) << at << ": the call to action covers the button";
      EXPECT_FALSE(Overlap(question, action)) << at;
      EXPECT_FALSE(Overlap(like, action)) << at << ": " << rate->mh_textTitle2->text;
      EXPECT_FALSE(Overlap(like, rateBox)) << at;
      for (eng::SpriteRenderer* star : rate->mhl_spRenStar) {
        // Stars need only stay within the outer panel and may cross the inner one's edge, but must
        // not cover the question.
        EXPECT_TRUE(outer.Holds(RectOf(*star))) << at;
        EXPECT_FALSE(Overlap(RectOf(*star), question)) << at;
      }
      std::vector<eng::SpriteRenderer*> animal;
      rate->mh_transAnimal->gameObject().GetComponentsInChildren(animal);
      for (eng::SpriteRenderer* part : animal) {
        EXPECT_TRUE(inner.Holds(RectOf(*part))) << at << ": " << part->gameObject().name();
        EXPECT_FALSE(Overlap(RectOf(*part), rateBox)) << at;
        EXPECT_FALSE(Overlap(RectOf(*part), question)) << at << ": " << part->gameObject().name();
      }
      // Buttons big enough for an adult's finger: at least 7 % of the screen's short side.
      float pxPerUnit = float(h) / 2, thumb = 0.07f * float(std::min(w, h));
      // The screen is 2 units high, hence half its height in pixels per unit. At 1280x720 that is
      // 360, and the limit of 50.4 pixels is 0.14 units; at 720x1280 it is 640, and the same 50.4
      // pixels are about 0.08 units.
      EXPECT_GE(std::min(rateBox.right - rateBox.left, rateBox.top - rateBox.bottom) * pxPerUnit, thumb) << at;
      TapButton(*rate->mc_butClosed);
      ASSERT_TRUE(Answered()) << at;
      results.clear();
    }
  }
  NoteSkipped(skipped);
}

}  // namespace
}  // namespace test
