// The probe's three stages on one tooth: stages 0 and 1 fade under the probe,
// stage 2 completes on the gel's single dab with one whole progress step.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Instrument/C_Gel.h"
#include "game/Game/Instrument/C_Zond.h"
#include "game/Game/Problem/C_ZondProblem.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/TreatmentFixture.h"
#include "game/UI/C_TouchController.h"

namespace {

class ZondProblemTest : public test::TreatmentFixture {
 protected:
  void SetUp() override {
    TreatmentFixture::SetUp();
    Start({{"C_Zond"}, {"C_Gel"}},
          {{{{"class", "C_ZondProblem"}, {"stage", 0}}, {{"class", "C_ZondProblem"}, {"stage", 1}}},
           {{{"class", "C_ZondProblem"}, {"stage", 2}}}});
    probe = ToolAt<C_Zond>(0);
    gel = ToolAt<C_Gel>(1);
    for (int i = 0; i < 2; ++i) stage[i] = ProblemAt<C_ZondProblem>(0, i);
    stage[2] = ProblemAt<C_ZondProblem>(1);
    ASSERT_TRUE(probe && gel && stage[0] && stage[1] && stage[2]);
  }
  void RubUntil(C_ZondProblem& p) {
    Grab(*probe);
    for (int f = 0; f < 400 && !p.m_done; ++f) TipTo(*probe, p.transform().position());
    Release();
    Run(0.5f);  // back on its slot
  }
  C_Zond* probe = nullptr;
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
  RubUntil(*stage[1]);  // stage 1 lies over stage 0: it is hit first
  EXPECT_TRUE(stage[1]->m_done);
  EXPECT_FALSE(stage[1]->gameObject().activeSelf());
  EXPECT_FALSE(stage[0]->m_done);
  RubUntil(*stage[0]);
  EXPECT_TRUE(stage[0]->m_done);
  EXPECT_TRUE(stage[0]->gameObject().activeSelf()) << "stage 0 stays, its picture off";
  EXPECT_FALSE(stage[0]->ms_sr->enabled);
  EXPECT_TRUE(stage[2]->gameObject().activeInHierarchy());

  Run(3.0f);  // the probe's return ends its turn; the next step brings the gel
  ASSERT_TRUE(gel->gameObject().activeInHierarchy());
  float fill = bar->m_stepWork;
  Grab(*gel);
  for (int f = 0; f < 60 && !stage[2]->m_done && touch->m_clik; ++f) TipTo(*gel, stage[2]->transform().position());
  EXPECT_FALSE(stage[2]->m_done) << "the dab takes its time before the work call";
  Run(1.0f);
  EXPECT_TRUE(stage[2]->m_done);
  EXPECT_FALSE(stage[2]->gameObject().activeSelf());
  EXPECT_NEAR(bar->m_stepWork - fill, bar->m_stepProblem, 1e-5f) << "one whole progress step";
  EXPECT_TRUE(gel->m_done);
}

}  // namespace
