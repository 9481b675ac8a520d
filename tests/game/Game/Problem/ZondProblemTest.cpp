// The probe's three stages on one tooth: stage 0 fades under the probe, stage 1
// under the drill, and stage 2 completes on the gel's single dab with one
// whole progress step.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Instrument/C_Drel.h"
#include "game/Game/Instrument/C_Gel.h"
#include "game/Game/Instrument/C_Zond.h"
#include "game/Game/Problem/C_ZondProblem.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/TreatmentFixture.h"
#include "game/UI/C_TouchController.h"

namespace {

// Three steps with one tool and one problem each, so tool i, problem i and stage i belong
// together.
class ZondProblemTest : public test::TreatmentFixture {
 protected:
  void SetUp() override {
    TreatmentFixture::SetUp();
    Start({{"C_Zond"}, {"C_Drel"}, {"C_Gel"}}, {{{{"class", "C_ZondProblem"}, {"stage", 0}}},
                                                {{{"class", "C_ZondProblem"}, {"stage", 1}}},
                                                {{{"class", "C_ZondProblem"}, {"stage", 2}}}});
    probe = ToolAt<C_Zond>(0);
    drill = ToolAt<C_Drel>(1);
    gel = ToolAt<C_Gel>(2);
    for (size_t i = 0; i < 3; ++i) stage[i] = ProblemAt<C_ZondProblem>(i);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use these
    // pointers unchecked.
    ASSERT_TRUE(probe && drill && gel && stage[0] && stage[1] && stage[2]);
  }
  // A fade from 1 to 0.2 at 0.3 per second takes about 160 frames; the cap of 400 only ends the
  // loop when the problem is never done, which the caller's m_done check then reports.
  void RubUntil(C_Instrument& tool, C_ZondProblem& p) {
    Pick(tool);
    for (int f = 0; f < 400 && !p.m_done; ++f) AimTip(tool, p.transform().position());
    Up();
    Run(2.5f);  // back on its slot; the next step comes
  }
  C_Zond* probe = nullptr;
  C_Drel* drill = nullptr;
  C_Gel* gel = nullptr;
  C_ZondProblem* stage[3] = {};
};

TEST_F(ZondProblemTest, StagesShareStageZerosTooth) {
  ASSERT_NE(stage[0]->c_zub, nullptr);
  EXPECT_EQ(stage[1]->c_zub, stage[0]->c_zub);
  EXPECT_EQ(stage[2]->c_zub, stage[0]->c_zub);
  for (C_ZondProblem* p : stage) EXPECT_TRUE(p->gameObject().activeInHierarchy());
}

TEST_F(ZondProblemTest, FadeTwoStagesThenTheGelFinishesTheThirdInOneDab) {
  RubUntil(*probe, *stage[0]);  // stage 1 lies over stage 0 but has no collider in the probe's turn
  EXPECT_TRUE(stage[0]->m_done);
  EXPECT_TRUE(stage[0]->gameObject().activeSelf()) << "stage 0 stays, its picture off";
  EXPECT_FALSE(stage[0]->ms_sr->enabled);
  EXPECT_FALSE(stage[1]->m_done);
  RubUntil(*drill, *stage[1]);
  EXPECT_TRUE(stage[1]->m_done);
  EXPECT_FALSE(stage[1]->gameObject().activeSelf());
  EXPECT_TRUE(stage[2]->gameObject().activeInHierarchy());
  // The gel's step must have come before the tool can be picked.
  ASSERT_TRUE(gel->gameObject().activeInHierarchy());
  // Read before the dab, so that the difference below holds the gel's work alone.
  float fill = bar->m_stepWork;
  Pick(*gel);
  // Also stops once m_clik drops. The test never lifts the pointer itself, yet the gel's turn must
  // be over at the end.
  for (int f = 0; f < 60 && !stage[2]->m_done && touch->m_clik; ++f) AimTip(*gel, stage[2]->transform().position());
  EXPECT_FALSE(stage[2]->m_done) << "the dab takes its time before the work call";
  Run(1.0f);
  EXPECT_TRUE(stage[2]->m_done);
  EXPECT_FALSE(stage[2]->gameObject().activeSelf());
  EXPECT_NEAR(bar->m_stepWork - fill, bar->m_stepProblem, 1e-5f) << "one whole progress step";
  EXPECT_TRUE(gel->m_done);
}

}  // namespace
