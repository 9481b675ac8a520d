// Scalpel and cotton played through the touch path.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Instrument/C_Scalpel.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Instrument/C_Wadding.h"
#include "game/Game/Problem/C_ScalpelProblem.h"
#include "game/Game/Problem/C_WaddingProblem.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/TreatmentFixture.h"

namespace {

class CutTest : public test::TreatmentFixture {
 protected:
  void SetUp() override {
    TreatmentFixture::SetUp();
    Build({{"C_Scalpel"}, {"C_Wadding"}}, {{"C_ScalpelProblem"}, {"C_WaddingProblem"}});
    Start();
  }
  // The point is given in the cut's own space, so it stays on the line however the problem is
  // placed or turned.
  eng::Vec2 CutMiddle() const {
    eng::Vec3 p = Problem<C_ScalpelProblem>()->transform().TransformPoint({0, 0.1f, 0});
    return {p.x, p.y};
  }
  void Cut() {
    auto* scalpel = Tool<C_Scalpel>();
    Pick(*scalpel);
    // The cut needs about 3.3 s, so 3.5 s completes it. The 2.6 s afterwards cover both the
    // two-second step change and the stain's growth of about two seconds.
    HoldTip(*scalpel, CutMiddle(), 3.5f);
    Up();
    Run(2.6f);  // next step; the stain has grown in
  }
  // Dabs the piece in use on the stain for `seconds`, then lets go where it is.
  void Dab(float seconds) {
    // There is no Up here: the finger is still down on return, so a HoldTip, ToTray or Up that
    // follows carries on the same press.
    auto* cotton = Tool<C_Wadding>();
    Pick(*cotton);
    HoldTip(*cotton, Where(Problem<C_WaddingProblem>()), seconds);
  }
  eng::Vec2 Piece(int i) const {
    eng::Vec3 p = Tool<C_Wadding>()->mt_work[static_cast<size_t>(i)]->position();
    return {p.x, p.y};
  }
  // Carries the piece in use to the tray and lets go there.
  void ToTray() {
    auto* cotton = Tool<C_Wadding>();
    Run(0.5f);
    // m_first is read before the release, because letting go over the tray can move it on to the
    // next piece.
    eng::Vec2 piece = Piece(cotton->m_first), tray = TrayPoint();
    // The finger moves by the distance between piece and tray, so it is the piece that arrives
    // there and not the finger. With the finger at x 0.5, the piece at 0.2 and the tray at -1.5,
    // the finger goes to -1.2.
    MoveFinger({FingerAt().x + tray.x - piece.x, FingerAt().y + tray.y - piece.y});
    Up();
    Run(0.4f);
  }
};

TEST_F(CutTest, CutGrowsAlongTheLineAndLetsTheStainGrowIn) {
  auto* cut = Problem<C_ScalpelProblem>();
  auto* stain = Problem<C_WaddingProblem>();
  ASSERT_EQ(cut->c_wadding, stain);
  ASSERT_EQ(cut->mg_line.size(), 5u);
  auto* scalpel = Tool<C_Scalpel>();
  Pick(*scalpel);
  HoldTip(*scalpel, CutMiddle(), 1.0f);
  HoldTip(*scalpel, CutMiddle(), 1.0f);
  HoldTip(*scalpel, CutMiddle(), 1.0f);
  EXPECT_FALSE(cut->m_done);
  // Three seconds give 0.9, so the cut grows by 0.3 per second and another 0.4 s takes it past
  // full length.
  EXPECT_NEAR(cut->mt_cut->localScale().y, 0.9f, 0.02f);
  // The cut's length is one step's share of the bar: with a StepCount of 2, a length of 0.9 means
  // 0.45.
  EXPECT_NEAR(bar->m_stepWork, cut->mt_cut->localScale().y / float(problem_fx::StepCount()), 0.02f)
      << "the bar grows as the cut does, not ahead of it";
  HoldTip(*scalpel, CutMiddle(), 0.4f);
  EXPECT_TRUE(cut->m_done) << "full length after about 3.3 s";
  EXPECT_EQ(ProgressSteps(), 1);
  EXPECT_EQ(Effects(23), 1) << "the stain starts to grow in";
  Run(1.0f);
  EXPECT_NEAR(stain->transform().localScale().x, 0.5f, 0.05f);
  Run(1.1f);
  EXPECT_FLOAT_EQ(stain->transform().localScale().x, 1.0f);
  EXPECT_FALSE(stain->mt_flux->gameObject().activeSelf());
}

TEST_F(CutTest, DashHintRepeatsEveryTwoPointSevenSeconds) {
  auto* cut = Problem<C_ScalpelProblem>();
  auto shown = [&] {
    int n = 0;
    for (auto* dash : cut->mg_line) n += dash->activeSelf() ? 1 : 0;
    return n;
  };
  // The frames on which the first dash comes out, over three rounds.
  std::vector<float> starts;
  int before = 0;
  // Seven seconds at 60 frames hold three rounds, starting near 0.5, 3.2 and 5.9 s; a fourth would
  // start near 8.6 s.
  for (int frame = 1; frame <= 60 * 7; ++frame) {
    Step();
    int now = shown();
    // A round counts when the number of visible dashes goes from none to one, so the dashes must
    // all go out between rounds and come back one at a time.
    if (before == 0 && now == 1) starts.push_back(static_cast<float>(frame) * kDt);
    EXPECT_LE(now, 5);
    before = now;
  }
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0], 0.5f, 0.05f);
  EXPECT_NEAR(starts[1] - starts[0], 2.7f, 0.1f);
  EXPECT_NEAR(starts[2] - starts[1], 2.7f, 0.1f);
}

TEST_F(CutTest, CottonSoaksThenGoesToTheTrayAndTheSecondPieceFinishes) {
  Cut();
  auto* cotton = Tool<C_Wadding>();
  auto* stain = Problem<C_WaddingProblem>();
  ASSERT_TRUE(cotton->gameObject().activeInHierarchy());
  Dab(1.9f);
  EXPECT_FALSE(cotton->m_workSponge);
  float alpha = stain->ms_sr->color.a;
  EXPECT_EQ(Effects(24), 1);
  Dab(0.0f);
  // Together with the 1.9 s before, this makes 2.2 s on the stain, just past the point where the
  // piece is soaked.
  HoldTip(*cotton, Where(stain), 0.3f);
  EXPECT_TRUE(cotton->m_workSponge) << "soaked once green is below 0.6 (after about 2 s)";
  EXPECT_TRUE(tray->gameObject().activeSelf());
  float soakedAlpha = stain->ms_sr->color.a;
  EXPECT_LT(soakedAlpha, alpha);
  HoldTip(*cotton, Where(stain), 0.5f);
  EXPECT_FLOAT_EQ(stain->ms_sr->color.a, soakedAlpha) << "a soaked piece takes nothing more";
  ToTray();
  EXPECT_EQ(cotton->m_first, 1);
  EXPECT_EQ(cotton->mt_ray, cotton->mt_tip[1]) << "the tool's tip is the piece in use";
  EXPECT_EQ(cotton->mt_work[0]->parent(), &tray->transform());
  EXPECT_FALSE(InputLocked());
  EXPECT_FALSE(cotton->m_done);
  Dab(1.0f);
  EXPECT_TRUE(stain->m_done) << "the second piece finishes the stain";
  ToTray();
  // There are two pieces, so the index stops at 1 after the second one goes to the tray; with the
  // stain done, that release finishes the tool.
  EXPECT_EQ(cotton->m_first, 1) << "the second piece stays in use";
  EXPECT_TRUE(cotton->m_done);
}

TEST_F(CutTest, ReleaseAwayFromTheTrayKeepsThePieceAsItIs) {
  Cut();
  auto* cotton = Tool<C_Wadding>();
  Dab(1.0f);
  MoveFinger({1.2f, 0.8f});
  Up();
  Run(0.4f);
  EXPECT_EQ(cotton->m_first, 0);
  // A fresh piece has a green of 1, so a value below 0.85 shows that what it soaked up survives
  // the release.
  EXPECT_LT(cotton->ms_sr[0]->color.g, 0.85f) << "its colour is kept";
  eng::Vec3 rest = cotton->mt_work[0]->localPosition();
  // The piece returns to its resting place on the tool, in local coordinates, instead of moving to
  // the tray.
  EXPECT_NEAR(rest.x, 0.077f, 1e-4f);
  EXPECT_NEAR(rest.y, -0.015f, 1e-4f);
}

TEST_F(CutTest, PiecesDroppedTooEarlyNeverLeaveTheStainUnfinishable) {
  Cut();
  auto* cotton = Tool<C_Wadding>();
  auto* stain = Problem<C_WaddingProblem>();
  // Just 0.2 s of work is done before the first piece is given up, which leaves the second more
  // stain than it can take.
  Dab(0.2f);
  ToTray();
  Dab(2.3f);  // the second piece soaks before the stain is gone
  ASSERT_TRUE(cotton->m_workSponge);
  ASSERT_FALSE(stain->m_done);
  ToTray();
  // The last piece is renewed in place, its green back to 1 while m_first has nowhere further to
  // go, so the work on the stain can continue.
  EXPECT_FLOAT_EQ(cotton->ms_sr[1]->color.g, 1.0f) << "a fresh piece lies in the dish";
  Dab(1.0f);
  EXPECT_TRUE(stain->m_done);
}

}  // namespace
