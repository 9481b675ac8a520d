// The air tool is set down for good when released over its place (and the
// drill of a later step shows it again there); released elsewhere it returns.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Game/Instrument/C_AirTool.h"
#include "game/Game/Instrument/C_Drel.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Instrument/C_PlateInstrument.h"
#include "game/Game/Problem/C_AirToolProblem.h"
#include "game/Game/Problem/C_SanderProblem.h"
#include "game/Game/TreatmentFixture.h"

namespace {

class AirToolTest : public test::TreatmentFixture {
 protected:
  void SetUp() override {
    TreatmentFixture::SetUp();
    Start({{"C_AirTool"}, {"C_Drel"}}, {{"C_AirToolProblem"}, {"C_SanderProblem"}});
    air = ToolAt<C_AirTool>(0);
    drill = ToolAt<C_Drel>(1);
    place = ProblemAt<C_AirToolProblem>(0);
    ASSERT_TRUE(air && drill && place);
  }
  void DropAt(eng::Vec3 where) {
    Pick(*air);
    AimTip(*air, where);
    Up();
  }
  C_AirTool* air = nullptr;
  C_Drel* drill = nullptr;
  C_AirToolProblem* place = nullptr;
};

TEST_F(AirToolTest, ReleasedElsewhereItGoesBackToItsSlot) {
  eng::Vec3 slot = air->transform().localPosition();
  DropAt(place->transform().position() + eng::Vec3{-0.5f, 0.3f, 0});
  Run(0.5f);
  EXPECT_FALSE(air->m_done);
  EXPECT_FALSE(place->m_done);
  EXPECT_EQ(air->transform().parent(), &plate->transform());
  EXPECT_NEAR(air->transform().localPosition().x, slot.x, 1e-4f);
  EXPECT_NEAR(air->transform().localPosition().y, slot.y, 1e-4f);
}

TEST_F(AirToolTest, LocalHeightIsClampedWhileDragged) {
  plate->transform().setLocalPosition({0, 0.2f, 0});
  Pick(*air);
  MoveFinger({0.0f, -0.99f});  // well below the plate
  EXPECT_FLOAT_EQ(air->transform().localPosition().y, 0.0f);
  MoveFinger({0.0f, 0.99f});  // the finger's point plus the offset is above 1
  EXPECT_FLOAT_EQ(air->transform().localPosition().y, 1.0f);
  MoveFinger({0.0f, 0.2f});
  EXPECT_NEAR(air->transform().localPosition().y, air->m_offsetMuve, 1e-5f) << "inside the range it follows the finger";
  Up();
}

TEST_F(AirToolTest, ReleasedOverItsPlaceItSlidesOnInHalfASecondAndStays) {
  DropAt(place->transform().position() + eng::Vec3{0.03f, 0.02f, 0});
  EXPECT_EQ(air->transform().parent(), &place->transform());
  EXPECT_FALSE(place->m_done) << "done only when the slide ends";
  Run(0.5f + 2 * kDt);
  EXPECT_TRUE(place->m_done);
  EXPECT_TRUE(air->m_done);
  EXPECT_NEAR(air->transform().localPosition().x, 0.0f, 1e-6f);
  EXPECT_NEAR(air->transform().localPosition().y, 0.0f, 1e-6f);
  EXPECT_TRUE(air->mg_anim->activeSelf());
  EXPECT_EQ(C_AirTool::f_Placed(), air);

  Run(2.5f);  // the step ends; the drill's step brings the air tool back on its place
  EXPECT_EQ(toolController->m_step, 1);
  EXPECT_TRUE(drill->gameObject().activeInHierarchy());
  EXPECT_TRUE(air->gameObject().activeInHierarchy());
  EXPECT_EQ(air->transform().parent(), &place->transform());
  EXPECT_NEAR(air->transform().localPosition().x, 0.0f, 1e-6f);
}

}  // namespace

namespace {

TEST_F(AirToolTest, CaughtWhileItSlidesItCannotBePlacedTwice) {
  DropAt(place->transform().position());
  Run(0.2f);  // mid-slide, a second grab and drop on the same place
  DropAt(place->transform().position());
  Run(0.5f);
  EXPECT_TRUE(place->m_done);
  Run(2.5f);  // one step ends, and only one: the drill's turn comes
  EXPECT_EQ(toolController->m_step, 1);
  EXPECT_EQ(toolController->m_stepProblem, drill->m_idProblem);
  EXPECT_FALSE(drill->m_done);
}

// The plate goes away for the slide; when the step still has a tool to use, it comes back.
class AirToolPlateTest : public test::TreatmentFixture {
 protected:
  void SetUp() override {
    TreatmentFixture::SetUp();
    toolController->c_plateInstrument = plate->AddComponent<C_PlateInstrument>();
  }
  void StartOnPlate(const std::vector<std::vector<Json>>& steps, const std::vector<std::vector<Json>>& ids) {
    Start(steps, ids);
    toolController->f_ActivPlateInstrument(true);
    Run(1.2f);
    ASSERT_TRUE(plate->activeSelf());
  }
  void Place(C_AirTool& air, C_Problem& place) {
    Pick(air);
    AimTip(air, place.transform().position());
    Up();
    Run(0.6f);  // the slide
  }
};

TEST_F(AirToolPlateTest, ThePlateReturnsWhenTheStepGoesOn) {
  StartOnPlate({{"C_AirTool", "C_Toothbrush"}}, {{"C_AirToolProblem"}, {"C_ToothbrushProblem"}});
  Place(*ToolAt<C_AirTool>(0), *ProblemAt<C_Problem>(0));
  ASSERT_TRUE(ToolAt<C_AirTool>(0)->m_done);
  Run(2.0f);  // out in 1 s, then back in 1 s
  EXPECT_TRUE(plate->activeSelf()) << "the toothbrush is still on it";
  EXPECT_NEAR(plate->transform().localPosition().y, -0.6f, 1e-4f);
  EXPECT_TRUE(ToolAt<C_Instrument>(1)->gameObject().activeInHierarchy());
}

TEST_F(AirToolPlateTest, ThePlateStaysAwayWhenTheStepIsOver) {
  StartOnPlate({{"C_AirTool"}, {"C_Drel"}}, {{"C_AirToolProblem"}, {"C_SanderProblem"}});
  Place(*ToolAt<C_AirTool>(0), *ProblemAt<C_Problem>(0));
  Run(1.0f);
  EXPECT_FALSE(plate->activeSelf());
  Run(1.5f);  // the next step brings it back with the drill
  EXPECT_TRUE(plate->activeSelf());
}

}  // namespace
