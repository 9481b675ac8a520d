// The gel spoon: one dab per hit (one work call), input locked from the hit
// until the spoon is back, and the lock ends even when the dab is cut short.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Instrument/C_Gel.h"
#include "game/Game/Instrument/C_Toothbrush.h"
#include "game/Game/Problem/C_ToothbrushProblem.h"
#include "game/Game/TreatmentFixture.h"
#include "game/UI/C_TouchController.h"

namespace {

class GelTest : public test::TreatmentFixture {
 protected:
  void SetUp() override {
    TreatmentFixture::SetUp();
    // A fading target shows how many work calls it got; a toothbrush shares the plate.
    Start({{"C_Gel", "C_Toothbrush"}}, {{"C_ToothbrushProblem"}, {"C_ToothbrushProblem"}});
    gel = ToolAt<C_Gel>(0);
    brush = ToolAt<C_Toothbrush>(1);
    target = ProblemAt<C_ToothbrushProblem>(0);
    ASSERT_TRUE(gel && brush && target && gel->mt_spoon);
  }
  // Drags the spoon onto the target; the frame of the hit.
  void Hit() {
    Pick(*gel);
    for (int f = 0; f < 30 && touch->m_clik; ++f) AimTip(*gel, target->transform().position());
    ASSERT_FALSE(touch->m_clik) << "the hit locks input";
  }
  C_Gel* gel = nullptr;
  C_Toothbrush* brush = nullptr;
  C_ToothbrushProblem* target = nullptr;
};

TEST_F(GelTest, OneHitIsOneWorkCallAndInputStaysLockedUntilTheSpoonIsBack) {
  Hit();
  float locked = 0.0f;
  while (!touch->m_clik && locked < 3.0f) {
    // A finger on the other tool meanwhile does nothing.
    if (locked < 0.1f)
      Pick(*brush);
    else
      Step(kDt);
    locked += kDt;
  }
  Up();
  // Dab 1/1.5 s, then the spoon's return 1/4 s.
  EXPECT_NEAR(locked, 1.0f / 1.5f + 0.25f, 3 * kDt);
  EXPECT_NEAR(target->ms_sr->color.a, 1.0f - 0.3f * kDt, 1e-5f) << "exactly one work call";
  EXPECT_EQ(brush->gameObject().transform().localScale().x, brush->m_startScale) << "the brush was never picked up";
  eng::Vec3 rest = gel->mt_spoon->localPosition();
  EXPECT_FLOAT_EQ(rest.x, C_Gel::kSpoonRest.x);
  EXPECT_FLOAT_EQ(rest.y, C_Gel::kSpoonRest.y);
  EXPECT_FALSE(gel->m_done) << "the target still needs work";
  auto tools = Events("tool");
  ASSERT_GE(tools.size(), 2u);
  EXPECT_EQ(tools[0]["op"], "down");
  EXPECT_EQ(tools[1]["op"], "up") << "the hit ends the press in the trace too";
}

TEST_F(GelTest, AReleaseWithoutAHitLeavesOtherTouchesAlone) {
  Pick(*gel);
  AimTip(*gel, {0.8f, 0.8f, 0});
  Up();
  Step(kDt);
  Pick(*brush);  // picked up while the spoon is still gliding back
  Run(0.5f);
  EXPECT_TRUE(touch->m_clik);
  EXPECT_EQ(touch->c_touch, static_cast<I_Touch*>(brush)) << "the spoon's return did not drop the brush";
}

TEST_F(GelTest, HidingTheJarMidDabStillUnlocksInput) {
  Hit();
  Run(0.2f);
  gel->gameObject().SetActive(false);
  EXPECT_TRUE(touch->m_clik);
}

}  // namespace
