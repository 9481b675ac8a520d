/*
 * Checks which problems of a treatment can be hit, how the progress number follows the current
 * step-problem, and how problems are put back when a level starts. A test sets its scenario before
 * OpenTreatment, which sets up the problems that Problems(scenario, id) then returns. From there
 * it either presses and drags tools through the touch input, or calls f_SetDone and the controller
 * directly to leave the tools out. Touch helpers step a frame after each press or release, so the
 * collider flags read next already reflect it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/Progress/C_ProgressIcon.h"
#include "game/Game/Zub/C_HelpZub.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/GameFixture.h"

namespace {

class ProblemTest : public test::GameFixture {
 protected:
  // Step-problem ids run on through the steps: the first step holds ids 0 and 1, the second holds
  // ids 2 (empty) and 3.
  void SetUp() override {
    GameFixture::SetUp();
    // Step 0: a tool with two problems of two hits each, a tool with one; step 1: a tool
    // without problems, a tool with one.
    scenarios = {{{{2, 2}, {1}}, {{0}, {1}}}};
  }
  // One flag per problem of the step-problem, in order, so comparing the list checks the count as
  // well as the states.
  std::vector<bool> Colliders(int id) const {
    std::vector<bool> out;
    for (test::TestProblem* p : Problems(Scenario(), id)) out.push_back(p->mc_collider->enabled);
    return out;
  }
  // Leaves the pointer down; a test ends the press with Release.
  void Hold(C_Instrument* tool) {
    Down(XY(tool->transform().position()));
    Step();
  }
  void Release(eng::Vec2 at = {1.2f, 0.8f}) {
    Up(at);
    Step();
  }
  // Tells whether a pulse is running, not how many: two overlapping pulses still give 1.
  int IconPulses() const { return bar->c_icons->IsRoutineRunning("IESetWorkInstrument") ? 1 : 0; }
};

TEST_F(ProblemTest, OnlyTheHeldRightToolsUnsolvedProblemsAreHittable) {
  OpenTreatment();
  ASSERT_TRUE(RunUntil([&] { return BarSettled(); }, 3));
  EXPECT_EQ(Colliders(0), (std::vector<bool>{false, false}));
  Hold(Tool(0, 0, 0));
  EXPECT_EQ(Colliders(0), (std::vector<bool>{true, true}));
  EXPECT_EQ(Colliders(1), (std::vector<bool>{false}));
  Release();
  EXPECT_EQ(Colliders(0), (std::vector<bool>{false, false}));

  // Solve the first: from now on only the second comes on with the tool.
  test::TestProblem* first = Problems(0, 0)[0];
  // Two drags for the two hits this problem takes; each first waits until the tool is back from
  // the one before.
  for (int h = 0; h < 2; ++h) {
    RunUntil([&] { return !Tool(0, 0, 0)->IsRoutineRunning("IEReturn"); }, 1);
    DragTool(Tool(0, 0, 0), XY(first->transform().position()));
  }
  ASSERT_TRUE(first->m_done);
  RunUntil([&] { return !Tool(0, 0, 0)->IsRoutineRunning("IEReturn"); }, 1);
  Hold(Tool(0, 0, 0));
  EXPECT_EQ(Colliders(0), (std::vector<bool>{false, true}));
  first->f_ActivCollider(true);
  EXPECT_FALSE(first->mc_collider->enabled) << "a done problem's collider never comes back";
  Release();
}

TEST_F(ProblemTest, WrongToolSwitchesNoColliderAndReactsOncePerPress) {
  OpenTreatment();
  // The icon's own IEActiv must be over too, so that the press meets an icon at rest.
  ASSERT_TRUE(RunUntil([&] { return BarSettled() && !bar->c_icons->IsRoutineRunning("IEActiv"); }, 3));
  ClearTrace();
  Hold(Tool(0, 0, 1));
  EXPECT_EQ(Colliders(0), (std::vector<bool>{false, false}));
  EXPECT_EQ(Colliders(1), (std::vector<bool>{false}));
  EXPECT_EQ(IconPulses(), 1);
  for (int i = 0; i < 10; ++i) {
    Move({0.3f, 0.1f * float(i)});
    Step();
  }
  Release();
  Seconds(0.8f);
  EXPECT_EQ(IconPulses(), 0) << "one press, one pulse pair (2 x 0.33 s), nothing from drags or the release";
  EXPECT_EQ(Colliders(1), (std::vector<bool>{false}));
}

// The number is the size of the first step-problem with something unsolved: 2 for id 0, then 1 for
// id 1, then 1 for id 3.
TEST_F(ProblemTest, StepProgressCountsTheCurrentStepProblem) {
  OpenTreatment();
  EXPECT_EQ(problemController->f_GetStepProgress(), 2);
  for (test::TestProblem* p : Problems(0, 0)) p->f_SetDone();
  EXPECT_EQ(problemController->f_GetStepProgress(), 1);
  EXPECT_TRUE(problemController->f_ChekProblem(0));
  EXPECT_FALSE(problemController->f_ChekProblem(1));
  Problems(0, 1)[0]->f_SetDone();
  EXPECT_EQ(problemController->f_GetStepProgress(), 1) << "the empty step-problem 2 is skipped";
  Problems(0, 3)[0]->f_SetDone();
  EXPECT_EQ(problemController->f_GetStepProgress(), 2) << "all solved: the size of step-problem 0";
}

TEST_F(ProblemTest, AStepProblemWithoutInstancesIsSolvedFromTheStart) {
  scenarios = {{{{0}, {1}}}};
  OpenTreatment();
  EXPECT_TRUE(problemController->f_ChekProblem(0));
  EXPECT_EQ(problemController->f_GetStepProgress(), 1);
}

TEST_F(ProblemTest, CurrentStepProblemsShowTheirToothHints) {
  OpenTreatment();
  // Follows each problem's c_zub, so it works only while the problems have their teeth.
  auto hinted = [&](int id) {
    std::vector<bool> out;
    for (test::TestProblem* p : Problems(0, id)) out.push_back(p->c_zub->c_help->gameObject().activeSelf());
    return out;
  };
  EXPECT_EQ(hinted(0), (std::vector<bool>{true, true}));
  EXPECT_EQ(hinted(1), (std::vector<bool>{false}));
  EXPECT_FLOAT_EQ(Problems(0, 0)[0]->c_zub->mt_trans->localPosition().z, -1.0f);
  // Moves the turn to id 1 without solving id 0: hints and the teeth's z of -1 follow the current
  // step-problem, not the solved state.
  problemController->f_SetUsedProblemInstrument(true, 1);
  EXPECT_EQ(hinted(0), (std::vector<bool>{false, false}));
  EXPECT_EQ(hinted(1), (std::vector<bool>{true}));
  EXPECT_FLOAT_EQ(Problems(0, 0)[0]->c_zub->mt_trans->localPosition().z, 0.0f);
}

TEST_F(ProblemTest, EveryLevelInitResetsEveryScenariosProblems) {
  OpenTreatment();
  test::TestProblem* p = Problems(0, 0)[0];
  p->f_SetDone();
  // Without a tooth here, the null check after f_Init would pass without proving a reset.
  ASSERT_NE(p->c_zub, nullptr);
  problemController->f_Init();
  for (int k = 0; k < 1; ++k)
    for (auto& step : problems[k])
      for (test::TestProblem* q : step) {
        EXPECT_FALSE(q->m_done);
        EXPECT_EQ(q->c_zub, nullptr);
        EXPECT_FALSE(q->gameObject().activeSelf());
        EXPECT_FALSE(q->mc_collider->enabled);
        EXPECT_EQ(q->transform().parent(), &problemController->transform());
      }
}

}  // namespace
