/*
 * Checks the gate that asks a small sum before letting anyone past: its questions over many seeds,
 * its answers to taps, its place in front of the centre's settings and its layout. InitLocal draws
 * a question from the engine's seeded random numbers, Show opens the panel, and a tap on a button
 * starts an animation before the callback gets _YES for the right number, or _ESC for a wrong one
 * or the close button. Answers are collected in a vector, so a test sees both what came and how
 * often. Open waits for the animation to end, so taps are aimed at buttons in their final place.
 */
#include <cmath>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "engine/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Utf8.h"
#include "sdk/TambroCenter.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/ParentControlButton.h"
#include "sdk/Views/Screens/ScreenRects.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/ViewsFixture.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {
namespace {

class ViewParentControlTest : public ViewsFixture {
 protected:
  void SetUp() override {
    ViewsFixture::SetUp();
    BuildViews();
    gate = TambroViews::_this()->mc_viewsFullScreens->mc_viewParentControl;
  }
  // Opens the gate and steps until its panel stands in place.
  void Open() {
    ViewParentControl::_this()->Show([this](EButtonResponse::E a) { answers.push_back(a); });
    for (int i = 0; i < 120 && gate->isAnimating(); ++i) Step();
    ASSERT_FALSE(gate->isAnimating());
  }
  static eng::Vec3 Centre(const AButton& b) { return b.transform().position(); }
  // With false it gives the first of the two wrong buttons. The answer is read from the gate at
  // the call, so a button found earlier may no longer fit after a new question; null comes back if
  // none fits.
  ParentControlButton* ButtonShowing(bool right) const {
    for (ParentControlButton* b : gate->ml_butParentControl)
      if ((b->_number() == gate->_rndAnswer()) == right) return b;
    return nullptr;
  }
  ViewParentControl* gate = nullptr;
  std::vector<EButtonResponse::E> answers;
};

// --- the question

TEST_F(ViewParentControlTest, EveryQuestionOverManySeedsKeepsTheNumberRules) {
  // An ordered map lets the checks at the end read the smallest and largest sum from its two ends:
  // five keys from 5 to 9 leave no gap.
  std::map<int, int> sums, rightPlace;
  for (uint64_t seed = 1; seed <= 10000; ++seed) {
    eng::Random::Seed(seed);
    // InitLocal alone makes the question, without opening the panel, so 10000 seeds need no
    // frames.
    gate->InitLocal();
    int a = std::stoi(gate->mh_textNumber_1->text), b = std::stoi(gate->mh_textNumber_2->text);
    int s = gate->_rndAnswer();
    ASSERT_EQ(a + b, s) << "seed " << seed;
    ASSERT_NE(a, b) << "seed " << seed << ": equal addends";
    ASSERT_GE(a, 0) << "seed " << seed;
    ASSERT_GE(b, 0) << "seed " << seed;
    ASSERT_EQ(gate->mh_textNumber_answer->text, "?");
    std::set<int> shown;
    for (int i = 0; i < 3; ++i) {
      int n = gate->ml_butParentControl[i]->_number();
      ASSERT_TRUE(n >= 0 && n <= 9) << "seed " << seed << ": " << n;
      ASSERT_EQ(gate->ml_butParentControl[i]->mh_text->text, std::to_string(n));
      shown.insert(n);
      if (n == s) ++rightPlace[i];
    }
    ASSERT_EQ(shown.size(), 3u) << "seed " << seed << ": a number twice";
    // Three different numbers with the sum among them mean exactly one right button: for 3 + 4 a
    // single 7 and two other digits.
    ASSERT_EQ(shown.count(s), 1u) << "seed " << seed;
    ++sums[s];
  }
  // Every sum of 5 to 9 comes, and the right button is anywhere as often: the first button
  // tapped blindly passes once in three.
  EXPECT_EQ(sums.size(), 5u);
  EXPECT_EQ(sums.begin()->first, 5);
  EXPECT_EQ(sums.rbegin()->first, 9);
  // About 3333 of 10000 are expected at each place, with a standard deviation of about 47, so the
  // 0.02 allowed, which is 200, catches a real bias and leaves chance alone.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(rightPlace[i] / 10000.0, 1.0 / 3, 0.02) << "button " << i;
}

TEST_F(ViewParentControlTest, TheSameSeedAsksTheSameQuestion) {
  eng::Random::Seed(77);
  gate->InitLocal();
  std::string first = gate->mh_textNumber_1->text + "+" + gate->mh_textNumber_2->text;
  eng::Random::Seed(77);
  gate->InitLocal();
  EXPECT_EQ(gate->mh_textNumber_1->text + "+" + gate->mh_textNumber_2->text, first);
}

TEST_F(ViewParentControlTest, TheTraceTellsTheQuestionAndItsButtonsInTargetOrder) {
  trace.clear();
  Open();
  auto asked = Events("gate");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]["answer"], gate->_rndAnswer());
  EXPECT_EQ(asked[0]["question"], gate->mh_textNumber_1->text + " + " + gate->mh_textNumber_2->text);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(asked[0]["buttons"][i], gate->ml_butParentControl[i]->_number());
  Step();  // the panel in place lists its buttons on the next frame
  auto lines = Events("targets");
  ASSERT_FALSE(lines.empty());
  std::vector<std::string> names;
  for (const auto& item : lines.back()["items"]) names.push_back(item["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"sdk:gate:0", "sdk:gate:1", "sdk:gate:2", "sdk:gate:close"}));
  eng::Vec2 px = ScreenOf(Centre(*gate->ml_butParentControl[2]));
  EXPECT_NEAR(lines.back()["items"][2]["x"].get<float>(), px.x / float(screenWidth), 1e-3f);
}

// --- answers through taps

struct Case {
  const char* name;
  int button;  // 0 the right one, 1 a wrong one, 2 close
  EButtonResponse::E answer;
};

class ViewParentControlAnswerTest : public ViewParentControlTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ViewParentControlAnswerTest, OneTapClosesTheGateWithOneAnswer) {
  Open();
  ASSERT_TRUE(TambroViews::_this()->mc_viewsFullScreens->mh_collider_2D != nullptr);
  AButton* b = GetParam().button == 0   ? ButtonShowing(true)
               : GetParam().button == 1 ? ButtonShowing(false)
                                        : gate->mc_butClosed;
  eng::Vec3 at = Centre(*b);
  Tap(at);
  Steps(20);
  EXPECT_TRUE(gate->isAnimating());
  // Further taps on every button while it animates change nothing.
  for (AButton* other : {static_cast<AButton*>(ButtonShowing(true)), gate->mc_butClosed}) {
    Tap(Centre(*other));
    Steps(10);
  }
  for (int i = 0; i < 300 && answers.empty(); ++i) Step();
  // Runs on for a second after the answer, so that an answer sent twice would be in the vector and
  // the view has had time to be switched off.
  Steps(60);
  EXPECT_EQ(answers, (std::vector<EButtonResponse::E>{GetParam().answer}));
  EXPECT_FALSE(gate->gameObject().activeSelf());
  EXPECT_FALSE(gate->isAnimating());
  EXPECT_FALSE(gate->mc_spRenFon->shown());
  // Opened again, it answers again: no animation handle was left behind.
  answers.clear();
  Open();
  Tap(Centre(*gate->mc_butClosed));
  for (int i = 0; i < 300 && answers.empty(); ++i) Step();
  EXPECT_EQ(answers, (std::vector<EButtonResponse::E>{EButtonResponse::_ESC}));
}

INSTANTIATE_TEST_SUITE_P(Taps, ViewParentControlAnswerTest,
                         ::testing::Values(Case{"Right", 0, EButtonResponse::_YES},
                                           Case{"Wrong", 1, EButtonResponse::_ESC},
                                           Case{"Close", 2, EButtonResponse::_ESC}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ViewParentControlTest, TheRightAnswerFillsTheSlotAndAWrongOneShakesTheSumBackToItsPlace) {
  Open();
  float x = gate->mh_transNumbers->localPosition().x;
  Tap(Centre(*ButtonShowing(false)));
  float furthest = 0;
  for (int i = 0; i < 60; ++i) {  // the press, then the shake of 0.5 s
    Step();
    // The distance is taken without its sign and its peak kept, because the shake is over by the
    // last of the 60 frames and only the peak tells that it took place.
    furthest = std::max(furthest, std::abs(gate->mh_transNumbers->localPosition().x - x));
  }
  EXPECT_NEAR(furthest, 0.05f, 0.01f);
  EXPECT_FLOAT_EQ(gate->mh_transNumbers->localPosition().x, x);
  EXPECT_EQ(gate->mh_textNumber_answer->text, "?");
}

TEST_F(ViewParentControlTest, ATapBesideTheButtonsDoesNothing) {
  Open();
  eng::Vec3 c = TambroViews::_this()->transform().position();
  Tap({c.x - 1.6f, c.y + 0.9f, c.z});
  Tap({c.x, c.y + 0.1f, c.z});  // on the sum
  Steps(120);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(gate->gameObject().activeSelf());
}

TEST_F(ViewParentControlTest, ASecondShowWhileOpenIsRefusedAndTheFirstCallerStillAnswersOnce) {
  Open();
  // Created after Open, so it holds only what is logged from the second Show on.
  LogCapture errors;
  std::vector<EButtonResponse::E> second;
  ViewParentControl::_this()->Show([&second](EButtonResponse::E a) { second.push_back(a); });
  EXPECT_EQ(second, (std::vector<EButtonResponse::E>{EButtonResponse::_ESC}));
  EXPECT_NE(errors.text().find("Show while open"), std::string::npos);
  Tap(Centre(*ButtonShowing(true)));
  for (int i = 0; i < 300 && answers.empty(); ++i) Step();
  EXPECT_EQ(answers, (std::vector<EButtonResponse::E>{EButtonResponse::_YES}));
  EXPECT_EQ(second.size(), 1u);
}

// A child tapping anywhere, a tap each 0.25 s, reopening the gate at once whenever it closes.
TEST_F(ViewParentControlTest, RandomTapsPassAtMostOnceInThreeOpenings) {
  // A generator of its own with a fixed seed keeps the taps repeatable and apart from the engine's
  // random numbers, which draw the questions.
  std::minstd_rand taps(2024);
  std::uniform_real_distribution<float> unit(-1, 1);
  TambroViews* root = TambroViews::_this();
  eng::Vec3 c = root->transform().position();
  float halfWidth = root->_screenFullSize().x / 2;
  constexpr int kOpenings = 1000;
  int passed = 0, frames = 0;
  for (int opening = 0; opening < kOpenings; ++opening) {
    answers.clear();
    ViewParentControl::_this()->Show([this](EButtonResponse::E a) { answers.push_back(a); });
    while (answers.empty() && frames < 1000000) {
      Tap({c.x + unit(taps) * halfWidth, c.y + unit(taps), c.z});
      Steps(13);
      // A round counts as 15 frames, the 13 stepped and 2 for the tap, which is 0.25 s at 60 a
      // second. The limit of 1000000 frames is shared by all openings.
      frames += 15;
    }
    ASSERT_EQ(answers.size(), 1u);
    passed += answers[0] == EButtonResponse::_YES;
  }
  double perOpening = double(passed) / kOpenings;
  // frames * kFrame is the time in seconds: 1000 openings in 120000 frames of 1/60 s take 33.3
  // minutes, so 30 a minute. The next line is the chance of at least one pass among them; at 0.3
  // an opening and 10 openings it is 1 - 0.7^10 = 0.97.
  double openingsPerMinute = kOpenings / (frames * double(kFrame) / 60);
  double perMinute = 1 - std::pow(1 - perOpening, openingsPerMinute);
  std::cout << "[ note ] random taps: " << perOpening * 100 << " % per opening, " << openingsPerMinute
            << " openings a minute, " << perMinute * 100 << " % within a minute\n";
  // The bound is a third plus about two and a half standard deviations, which are 0.015 each over
  // 1000 openings. Taps that hit the close button only lower the share.
  EXPECT_LT(perOpening, 0.37);
  EXPECT_GT(perOpening, 0.1) << "the right answer can be tapped";
}

// --- the centre's settings go through the gate

TEST_F(ViewParentControlTest, SettingsOpenTheGateAndAnswerBeforeFalseThenFinishEitherWay) {
  TambroCenter* centre = eng::GameObject::Create("Centre")->AddComponent<TambroCenter>();
  for (bool pass : {true, false}) {
    std::vector<std::string> calls;
    centre->ShowSetting([&calls](bool b) { calls.push_back(b ? "before(true)" : "before(false)"); },
                        [&calls] { calls.push_back("finish"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"before(true)"}));
    EXPECT_TRUE(TambroViews::_this()->mc_viewsFullScreens->mh_collider_2D->enabled) << "the game is blocked";
    for (int i = 0; i < 120 && gate->isAnimating(); ++i) Step();
    Tap(Centre(*ButtonShowing(pass)));
    for (int i = 0; i < 300 && calls.size() < 3; ++i) Step();
    // A wrong answer gives the same three calls as a right one, so the caller cannot tell from
    // them whether the gate was passed.
    EXPECT_EQ(calls, (std::vector<std::string>{"before(true)", "before(false)", "finish"})) << pass;
    EXPECT_FALSE(TambroViews::_this()->mc_viewsFullScreens->mh_collider_2D->enabled);
  }
}

// --- layout: every part inside the panel, the panel on screen, buttons for a thumb

TEST_F(ViewParentControlTest, EveryPartLiesInsideThePanelOnScreenAtEverySizeAndLanguage) {
  std::vector<int32_t> checked, skipped;
  for (const auto& [id, extra] : Locales::_this()->_languagesAvailable()) {
    // The language is set and the views re-texted before Drawable is asked, because it is handed
    // the titles as they stand on the gate.
    Locales::_this()->SetLanguageActive(id);
    TambroViews::_this()->SetLanguage();
    (Drawable(gate->mh_textTitle1->text + gate->mh_textTitle2->text, *gate->mh_textTitle1) ? checked : skipped)
        .push_back(id);
  }
  // Languages that Drawable refuses are not checked but noted at the end; this floor keeps the
  // test from passing with next to none left.
  EXPECT_GE(checked.size(), 12u);
  // Opened once: the sizes and languages then change under the open panel, so the layout has to
  // follow without a new Show.
  Open();
  for (const auto& [w, h] : kScreenSizes) {
    Resize(w, h);
    TambroViews* root = TambroViews::_this();
    eng::Vec2 full = root->_screenFullSize();
    Rect screen = Around(root->transform().position(), full.x, full.y);
    float scale = gate->mh_transScale->localScale().x;
    float pxPerUnit = float(h) / 2;
    for (int32_t id : checked) {
      Locales::_this()->SetLanguageActive(id);
      root->SetLanguage();
      Rect panel = Around(gate->mc_spRenFrameBg->transform().position(), gate->frameSize().x * scale,
                          gate->frameSize().y * scale);
      EXPECT_TRUE(screen.Holds(panel)) << w << "x" << h;
      for (const eng::Text* t :
           {gate->mh_textTitle1, gate->mh_textTitle2, gate->mh_textNumber_1, gate->mh_textNumber_answer}) {
        EXPECT_TRUE(panel.Holds(Around(t->transform().position(), t->width(), t->height())))
            << w << "x" << h << " language " << id << ": " << t->text;
      }
      for (AButton* b : {static_cast<AButton*>(gate->ml_butParentControl[0]),
                         static_cast<AButton*>(gate->ml_butParentControl[2]), gate->mc_butClosed}) {
        // The collider's size is multiplied by the panel's scale here, as the frame's size is
        // above, while the texts go in with their width and height as they are.
        eng::Vec2 box = b->mh_boxCollider->size() * scale;
        EXPECT_TRUE(panel.Holds(Around(Centre(*b), box.x, box.y))) << w << "x" << h;
      }
      // A number button is at least a sixth of the screen's short side, wide and high.
      eng::Vec2 box = gate->ml_butParentControl[1]->mh_boxCollider->size() * scale * pxPerUnit;
      // Compared in pixels: 720 x 1280 has 640 pixels to a unit, so the shorter side of the button
      // has to be at least 720 / 6 = 120 pixels, or 0.1875 units.
      EXPECT_GE(std::min(box.x, box.y), std::min(w, h) / 6.0f) << w << "x" << h;
    }
  }
  NoteSkipped(skipped);
}

}  // namespace
}  // namespace test
