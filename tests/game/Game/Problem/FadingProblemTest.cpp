// Fading problems under their tools, through the touch path: 0.3 alpha per
// second of contact, done below 0.2 (at 0.2 too for the candy and the smell).

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Problem/A_FadingProblem.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/TreatmentFixture.h"

namespace {

struct FadeCase {
  const char* tool;
  nlohmann::json problem;
  bool doneAtExactly02;
};

void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.tool << " on " << c.problem.dump(); }

const FadeCase kCases[] = {
    {"C_Toothbrush", "C_ToothbrushProblem", false},
    {"C_Sander", "C_SanderProblem", false},
    {"C_WhiteningMachine", "C_WhiteningMachineProblem", false},
    {"C_Lazer", "C_WhiteningMachineProblem", false},
    {"C_Drel", "C_SanderProblem", false},
    {"C_Zond", {{"class", "C_ZondProblem"}, {"stage", 0}}, false},
    {"C_Smell", "C_SmellProblem", true},
    {"C_Candy", "C_CandyProblem", true},
};

class FadingProblemTest : public test::TreatmentFixture, public ::testing::WithParamInterface<FadeCase> {
 protected:
  void SetUp() override {
    TreatmentFixture::SetUp();
    Start({{GetParam().tool}}, {{GetParam().problem}});
    tool = ToolAt<C_Instrument>(0);
    problem = ProblemAt<A_FadingProblem>(0);
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(problem, nullptr);
    ASSERT_NE(problem->ms_sr, nullptr);
  }
  // Presses the tool and keeps its tip on the problem (which may drift) for `seconds`.
  void Rub(float seconds) {
    Pick(*tool);
    for (int f = 0; f < static_cast<int>(seconds / kDt + 0.5f); ++f) AimTip(*tool, problem->transform().position());
  }
  float Alpha() const { return problem->ms_sr->color.a; }

  C_Instrument* tool = nullptr;
  A_FadingProblem* problem = nullptr;
};

TEST_P(FadingProblemTest, CompletesAfterAbout267SecondsOfContact) {
  Pick(*tool);
  int contact = 0;
  while (!problem->m_done && contact < 400) {
    AimTip(*tool, problem->transform().position());
    ++contact;
    if (contact == 80) {
      EXPECT_NEAR(bar->m_stepWork, (1.0f - Alpha()) / float(problem_fx::StepCount()), 0.01f)
          << "the bar grows as the mark fades, not ahead of it";
    }
  }
  // 0.8 of alpha at 0.3 per second: 160 frames of 1/60 s.
  EXPECT_GE(contact, 159);
  EXPECT_LE(contact, 162);
  EXPECT_TRUE(problem->m_done);
  EXPECT_GT(bar->m_stepWork, 0.5f);  // the bar moved by the faded share
  Up();
  Run(0.5f);
  EXPECT_TRUE(tool->m_done) << "the return ends the tool's turn";
  auto solved = Events("solved");
  ASSERT_EQ(solved.size(), 1u);
  EXPECT_EQ(solved[0]["class"], problem->f_ClassName());
}

TEST_P(FadingProblemTest, ContactSplitOverPressesKeepsTheReachedAlpha) {
  Rub(1.0f);
  Up();
  Run(0.5f);
  float after = Alpha();
  EXPECT_NEAR(after, 1.0f - 0.3f * 1.0f, 0.03f);
  EXPECT_FALSE(problem->m_done);
  EXPECT_FALSE(tool->m_done);
  Run(1.0f);  // nothing fades without contact
  EXPECT_FLOAT_EQ(Alpha(), after);
  Rub(1.0f);
  Up();
  Run(0.5f);
  EXPECT_NEAR(Alpha(), 1.0f - 0.3f * 2.0f, 0.05f);
  Rub(1.0f);
  EXPECT_TRUE(problem->m_done);
}

TEST_P(FadingProblemTest, ExactlyPointTwoCompletesOnlyCandyAndSmell) {
  Rub(0.1f);
  ASSERT_FALSE(problem->m_done);
  problem->ms_sr->color.a = A_FadingProblem::kDoneAlpha;
  Step(0.0f);  // a frame of no time: the work call leaves alpha at exactly 0.2
  EXPECT_EQ(problem->m_done, GetParam().doneAtExactly02);
  Step(kDt);
  EXPECT_TRUE(problem->m_done) << "just below 0.2 every kind is done";
}

TEST_P(FadingProblemTest, NoContactNoFading) {
  Pick(*tool);
  AimTip(*tool, problem->transform().position() + eng::Vec3{0.6f, 0.6f, 0});
  Hold(3.0f);
  Up();
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_FALSE(problem->m_done);
}

INSTANTIATE_TEST_SUITE_P(Members, FadingProblemTest, ::testing::ValuesIn(kCases));

}  // namespace
