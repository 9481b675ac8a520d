// Brackets placed through the touch path, and the finale.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/Game/C_MG_Game.h"
#include "game/Game/Instrument/C_Breket.h"
#include "game/Game/Problem/C_BreketProblem.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/TreatmentFixture.h"
#include "game/Game/Zub/C_Zub.h"

namespace {

class BracesTest : public test::TreatmentFixture {
 protected:
  // The angles go into `before` between Build and Start, because Start turns the teeth: the first
  // test expects each bracket's tooth to differ from its stored angle by m_startRotate. Recorded
  // after Start, the list would hold the crooked angles and the finale's check for straight teeth
  // would compare against the wrong values.
  void SetUp() override {
    TreatmentFixture::SetUp();
    // Five tools before the brackets, so that the bracket step serves problem id 5.
    std::vector<std::vector<Json>> steps{{"C_Scalpel", "C_Scalpel", "C_Scalpel", "C_Scalpel", "C_Scalpel"},
                                         {"C_Breket", "C_Breket", "C_Breket"}};
    // Five empty lists take problem ids 0 to 4, so the brackets' list lands at index 5, the number
    // its first tool gets when tools are counted across steps.
    std::vector<std::vector<Json>> ids(5);
    ids.push_back({"C_BreketProblem", "C_BreketProblem", "C_BreketProblem"});
    Build(steps, ids);
    for (C_Zub* zub : teeth) before.push_back(problem_fx::ToothTrans(*zub).localEulerAngles().z);
    Start();
    for (int i = 0; i < 5; ++i) {  // five tools without problems: each is done on its first return
      Pick(*Tool<C_Instrument>(i));
      Up();
      Run(0.3f);
    }
    Run(2.1f);  // the bracket step comes in
  }
  // Bracket and problem are chosen separately, so a test can put any bracket on any of the three
  // teeth.
  void Place(int bracket, int problem) {
    auto* tool = Tool<C_Breket>(bracket);
    Pick(*tool);
    AimTip(*tool, Where(Problem<C_BreketProblem>(problem)));
    Up();
  }
  float Angle(int problem) const {
    return problem_fx::ToothTrans(*Problem<C_BreketProblem>(problem)->c_zub).localEulerAngles().z;
  }
  // Indexed in the order of `teeth`, so problem i, whose tooth has m_idZub i + 1, is compared with
  // entry i + 1.
  std::vector<float> before;
};

TEST_F(BracesTest, TeethAreTurnedAtTheStartAndChainedAlongTheRow) {
  for (int i = 0; i < 3; ++i) {
    auto* p = Problem<C_BreketProblem>(i);
    ASSERT_NE(p->c_zub, nullptr);
    EXPECT_EQ(p->c_zub->m_idZub, i + 1) << "teeth from the data";
    EXPECT_GE(p->m_startRotate, -25.0f);
    EXPECT_LT(p->m_startRotate, 25.0f);
    // The cast to int and back changes nothing just for whole degrees. With a stored angle of 5
    // and a turn of 10, the next check expects -5.
    EXPECT_EQ(p->m_startRotate, static_cast<float>(static_cast<int>(p->m_startRotate)));
    EXPECT_FLOAT_EQ(Angle(i), before[static_cast<size_t>(i + 1)] - p->m_startRotate);
  }
  EXPECT_EQ(Problem<C_BreketProblem>(0)->mt_nextBreket, &Problem<C_BreketProblem>(1)->transform());
  // The last bracket in the row has no next one, which is why the finale draws no line from it.
  EXPECT_EQ(Problem<C_BreketProblem>(2)->mt_nextBreket, nullptr);
}

TEST_F(BracesTest, PlacedBracketsStayAndOnlyTheLastStartsTheFinaleOnce) {
  auto* bracket = Tool<C_Breket>(0);
  ASSERT_TRUE(bracket->gameObject().activeInHierarchy());
  EXPECT_EQ(bracket->m_idProblem, 5);
  // Released away from a tooth: back to its slot.
  Pick(*bracket);
  AimTip(*bracket, eng::Vec2{1.5f, 0.8f});
  Up();
  Run(0.3f);
  EXPECT_EQ(bracket->transform().parent(), &plate->transform());
  Place(0, 0);
  // The second bracket goes on the third tooth and the third bracket later fills the middle, so
  // the finale has to depend on how many are placed, not on which tooth comes last.
  Place(1, 2);
  EXPECT_EQ(bracket->transform().parent(), &Problem<C_BreketProblem>(0)->transform());
  EXPECT_FLOAT_EQ(bracket->transform().localPosition().y, -0.04f);
  EXPECT_EQ(ProgressSteps(), 2);
  EXPECT_FALSE(InputLocked()) << "two of three change nothing but the bar";
  EXPECT_FALSE(Problem<C_BreketProblem>(0)->ml_line->enabled);
  Place(2, 1);
  EXPECT_TRUE(InputLocked()) << "the finale locks input";
  // The waits add up from the last release: lines are on at 0.5 s, the first has reached its
  // neighbour by 1.1 s, the teeth are straight by 3.2 s and the stars are full size by 3.8 s.
  Run(0.5f);
  auto* first = Problem<C_BreketProblem>(0);
  EXPECT_TRUE(first->ml_line->enabled);
  Run(0.6f);
  eng::Vec3 end = first->ml_line->positions[2];
  eng::Vec3 next = Problem<C_BreketProblem>(1)->transform().position();
  EXPECT_NEAR(end.x, next.x, 1e-3f) << "the line runs to the next bracket";
  EXPECT_FALSE(Problem<C_BreketProblem>(2)->ml_line->enabled) << "the last bracket draws no line";
  Run(2.1f);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Angle(i), before[static_cast<size_t>(i + 1)], 1e-3f) << "straight again";
  Run(0.6f);
  EXPECT_FLOAT_EQ(first->mt_star->localScale().x, 1.0f);
  eng::Vec3 star = Problem<C_BreketProblem>(2)->mt_star->position();
  eng::Vec3 last = Problem<C_BreketProblem>(2)->transform().position();
  EXPECT_NEAR(star.x, last.x, 1e-3f) << "the last star sits on its bracket";
  EXPECT_EQ(ProgressSteps(), 3);
}

}  // namespace
