// The candy tool lays the candy on the current patient's tongue and opens its
// magnifier only when pressed in turn.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Game/Instrument/C_Candy.h"
#include "game/Game/Instrument/C_Toothbrush.h"
#include "game/Game/Problem/C_CandyProblem.h"
#include "game/Game/TreatmentFixture.h"

namespace {

class CandyTest : public test::TreatmentFixture {
 protected:
  void SetUp() override {
    TreatmentFixture::SetUp();
    // Both tools share one step with the toothbrush first, so the candy can be picked up from the
    // plate before its turn has come.
    Start({{"C_Toothbrush", "C_Candy"}}, {{"C_ToothbrushProblem"}, {"C_CandyProblem", "C_CandyProblem"}});
    brush = ToolAt<C_Toothbrush>(0);
    candy = ToolAt<C_Candy>(1);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use these
    // pointers unchecked.
    ASSERT_TRUE(brush && candy && candy->mt_lupa && candy->mt_candyParent);
  }
  float Lupa() const { return candy->mt_lupa->localScale().x; }
  C_Toothbrush* brush = nullptr;
  C_Candy* candy = nullptr;
};

TEST_F(CandyTest, TheCandyLiesOnThePatientsTongue) {
  ASSERT_FALSE(candy->mt_parentTongo.empty());
  EXPECT_EQ(candy->mt_candyParent->parent(), candy->mt_parentTongo[0]);
  EXPECT_EQ(candy->mt_parentTongo[0]->parent()->gameObject().name(), "MouthAnchor");
  // Both sweets hang under the one candy parent, so they move with it to the tongue.
  for (int i = 0; i < 2; ++i) {
    auto* sweet = ProblemAt<C_CandyProblem>(1, static_cast<size_t>(i));
    EXPECT_EQ(sweet->transform().parent(), candy->mt_candyParent);
    float tilt = sweet->transform().localEulerAngles().z;
    EXPECT_GE(tilt, -20.0f);
    EXPECT_LE(tilt, 19.0f);
  }
}

TEST_F(CandyTest, MagnifierOpensOnlyInTurnAtFourPerSecond) {
  Pick(*candy);  // the toothbrush's turn
  Run(0.5f);
  EXPECT_FALSE(candy->mt_lupa->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Lupa(), 0.0f);
  Up();
  Run(0.5f);

  // Brush the plaque away; the candy's turn follows.
  auto* plaque = ProblemAt<C_Problem>(0);
  Pick(*brush);
  // The limit of 400 tries makes a plaque that cannot be brushed away fail at the assertion below
  // instead of looping forever.
  for (int f = 0; f < 400 && !plaque->m_done; ++f) AimTip(*brush, plaque->transform().position());
  Up();
  Run(0.5f);
  ASSERT_TRUE(brush->m_done);

  Pick(*candy);
  EXPECT_TRUE(candy->mt_lupa->gameObject().activeSelf());
  Run(0.125f);
  // At 4 per second, 0.125 s opens it to 0.5; the tolerance allows for one frame's growth. A
  // further 0.25 s would reach 1.5, so the next check also shows that the scale stops at 1.
  EXPECT_NEAR(Lupa(), 0.5f, 4 * kDt + 1e-3f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(Lupa(), 1.0f);
  Up();
  Run(0.3f);
  EXPECT_FLOAT_EQ(Lupa(), 0.0f);
  EXPECT_FALSE(candy->mt_lupa->gameObject().activeSelf());
}

}  // namespace

namespace {

// Kept apart from CandyTest, whose SetUp already starts a treatment with both tools in one step.
class CandyLaterTest : public test::TreatmentFixture {};

TEST_F(CandyLaterTest, TheCandyIsOnTheTongueFromTheTreatmentsStartEvenInALaterStep) {
  Start({{"C_Toothbrush"}, {"C_Candy"}}, {{"C_ToothbrushProblem"}, {"C_CandyProblem"}});
  auto* candy = ToolAt<C_Candy>(1);
  ASSERT_NE(candy, nullptr);
  EXPECT_FALSE(candy->gameObject().activeSelf()) << "its step has not come";
  auto* sweet = ProblemAt<C_CandyProblem>(1);
  // The sweet is visible while its tool is still inactive, so laying it on the tongue must not
  // wait for the tool to be switched on.
  EXPECT_TRUE(sweet->gameObject().activeInHierarchy());
  EXPECT_EQ(candy->mt_candyParent->parent(), candy->mt_parentTongo[0]);
}

}  // namespace
