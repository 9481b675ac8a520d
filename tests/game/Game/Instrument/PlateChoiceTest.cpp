// A plate with a choice: the tools of a step lie side by side, and a child
// may grab one whose turn it is not. It reacts once per press, solves
// nothing wherever it is dragged, and glides back; the right tool still works.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/Game/Instrument/C_Candy.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/Progress/C_ProgressIcon.h"
#include "game/Game/TreatmentFixture.h"

namespace {

struct Plate {
  std::string name;
  std::vector<nlohmann::json> tools;             // one step, in turn order
  std::vector<std::vector<nlohmann::json>> ids;  // problems by problem id
};

void PrintTo(const Plate& p, std::ostream* os) { *os << p.name; }

// Plates as the treatments lay them.
const std::vector<Plate> kPlates = {
    {"SanderBrushCandy",
     {"C_Sander", "C_Toothbrush", "C_Candy"},
     {{"C_SanderProblem"}, {"C_ToothbrushProblem", "C_ToothbrushProblem"}, {"C_CandyProblem"}}},
    {"ProbeAirTool", {"C_Zond", "C_AirTool"}, {{{{"class", "C_ZondProblem"}, {"stage", 0}}}, {"C_AirToolProblem"}}},
    {"WhiteningLaserSmell",
     {"C_WhiteningMachine", "C_Lazer", "C_Smell"},
     {{"C_WhiteningMachineProblem"}, {"C_WhiteningMachineProblem"}, {"C_SmellProblem"}}},
};

class PlateChoiceTest : public test::TreatmentFixture, public ::testing::WithParamInterface<Plate> {
 protected:
  void SetUp() override {
    TreatmentFixture::SetUp();
    bar->c_icons = Make("Icon")->AddComponent<C_ProgressIcon>();
    Start({GetParam().tools}, GetParam().ids);
    bar->f_Activ(true);  // the bar slides in with its icon, as when the treatment opens
    Run(1.5f);
    ClearEvents();
  }
  std::vector<C_Problem*> AllProblems() const {
    std::vector<C_Problem*> out;
    for (const auto& id : problems) out.insert(out.end(), id.begin(), id.end());
    return out;
  }
  bool AnyColliderOn() const {
    for (C_Problem* p : AllProblems())
      if (p->mc_collider && p->mc_collider->enabled) return true;
    return false;
  }
  size_t Reactions() const { return Events("wrongTool").size(); }
};

TEST_P(PlateChoiceTest, AWrongToolReactsOncePerPressSolvesNothingAndGlidesBack) {
  ASSERT_GE(tools.size(), 2u);
  C_Instrument* right = tools[0];
  ASSERT_EQ(toolController->m_stepProblem, right->m_idProblem);
  for (size_t w = 1; w < tools.size(); ++w) {
    C_Instrument* wrong = tools[w];
    SCOPED_TRACE(wrong->f_ClassName());
    eng::Vec3 slot = wrong->transform().localPosition();
    size_t before = Reactions();
    Pick(*wrong);
    EXPECT_EQ(Reactions(), before + 1) << "one reaction for the press";
    EXPECT_TRUE(bar->c_icons->IsRoutineRunning("IESetWorkInstrument")) << "the current tool's icon pulses";
    EXPECT_FALSE(AnyColliderOn());
    // Over every problem of the plate, its own and the current tool's, for a while.
    for (C_Problem* p : AllProblems()) {
      for (int f = 0; f < 30; ++f) AimTip(*wrong, p->transform().position());
    }
    EXPECT_FALSE(AnyColliderOn());
    Up();
    EXPECT_EQ(Reactions(), before + 1) << "nothing more from the drags or the release";
    Run(0.6f);
    EXPECT_TRUE(Events("solved").empty());
    EXPECT_FALSE(wrong->m_done);
    EXPECT_TRUE(wrong->mc_collider->enabled) << "it can be picked up again";
    EXPECT_FLOAT_EQ(wrong->transform().localPosition().x, slot.x);
    EXPECT_FLOAT_EQ(wrong->transform().localPosition().y, slot.y);
    EXPECT_EQ(wrong->transform().parent(), &plate->transform()) << "it lies on the plate, not in the mouth";
  }
  EXPECT_EQ(toolController->m_stepProblem, right->m_idProblem) << "the turn stays with the right tool";

  // The right tool of the same plate is answered, not reacted to.
  size_t before = Reactions();
  Pick(*right);
  EXPECT_EQ(Reactions(), before);
  for (C_Problem* p : problems[static_cast<size_t>(right->m_idProblem)])
    EXPECT_TRUE(p->mc_collider->enabled) << p->f_ClassName();
  Up();
}

INSTANTIATE_TEST_SUITE_P(Plates, PlateChoiceTest, ::testing::ValuesIn(kPlates),
                         [](const ::testing::TestParamInfo<Plate>& p) { return p.param.name; });

// The candy asks its problems again on a press to open its magnifier; out of
// turn that second question must not react a second time.
class CandyOutOfTurnTest : public test::TreatmentFixture {};

TEST_F(CandyOutOfTurnTest, PressedOutOfTurnTheCandyReactsOnceAndKeepsItsMagnifierShut) {
  Start({{"C_Toothbrush", "C_Candy"}}, {{"C_ToothbrushProblem"}, {"C_CandyProblem"}});
  auto* candy = ToolAt<C_Candy>(1);
  ASSERT_TRUE(candy && candy->mt_lupa);
  ClearEvents();
  for (int press = 1; press <= 3; ++press) {
    Pick(*candy);
    Run(0.3f);
    EXPECT_EQ(Events("wrongTool").size(), static_cast<size_t>(press));
    EXPECT_FALSE(candy->mt_lupa->gameObject().activeInHierarchy());
    Up();
    Run(0.5f);
  }
}

}  // namespace
