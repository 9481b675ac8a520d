// The treatment assembly: entries resolved over their class defaults, each
// problem visible to the builders after it as soon as it is built, tools laid
// on their slots in step order.

#include <gtest/gtest.h>

#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Problem/C_BreketProblem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/ScenarioBuild.h"
#include "game/Game/TreatmentFixture.h"

namespace {

using scene::Json;

TEST(ScenarioEntryTest, ParametersGoOverTheClassDefaults) {
  const Json defaults = Json::parse(R"({"A": {"speed": 1, "size": 2}, "B": 7})");
  struct Case {
    const char* entry;
    const char* className;
    const char* data;
  };
  const Case cases[] = {
      {R"("A")", "A", R"({"speed": 1, "size": 2})"},
      {R"({"class": "A", "speed": 5})", "A", R"({"class": "A", "speed": 5, "size": 2})"},
      {R"("B")", "B", R"({})"},  // defaults that are no object count as none
      {R"("C")", "C", R"({})"},
      {R"({"speed": 5})", "", R"({"speed": 5})"},
      {R"(3)", "", R"({})"},
  };
  for (const Case& c : cases) {
    scene::S_ScenarioEntry e = scene::ResolveEntry(Json::parse(c.entry), defaults);
    EXPECT_EQ(e.className, c.className) << c.entry;
    EXPECT_EQ(e.data, Json::parse(c.data)) << c.entry;
  }
}

class ScenarioBuildTest : public test::TreatmentFixture {};

TEST_F(ScenarioBuildTest, AProblemSeesTheOnesBuiltBeforeItInItsOwnStep) {
  // The second bracket of one step links the first to it: it found the first
  // in the scenario while it was being built.
  Build({{"C_Breket"}}, {{"C_BreketProblem", "C_BreketProblem"}});
  auto* first = ProblemAt<C_BreketProblem>(0, 0);
  auto* second = ProblemAt<C_BreketProblem>(0, 1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->mt_nextBreket, &second->transform());
  EXPECT_NE(first->m_id, second->m_id) << "each takes its own tooth of the list";
}

TEST_F(ScenarioBuildTest, ToolsLieOnTheirSlotsOrSpreadAcrossThePlate) {
  Json scenario = Json::parse(R"({"steps": [["C_Toothbrush", {"class": "C_Sander", "slot": [0.3, -0.2]}],
                                           ["C_Drel", "C_Zond", "C_Smell"]],
                                 "problems": [["C_ToothbrushProblem"], ["C_SanderProblem"]]})");
  scene::S_TreatmentParts parts;
  parts.shared.teeth = teethController;
  parts.plate = plate;
  parts.problems = problemController;
  parts.tools = toolController;
  parts.slots = {{"width", 1.2f}, {"y", 0.1f}};
  scene::BuildScenario(scenario, scene::LoadClassDefaults(), parts);
  ASSERT_EQ(toolController->s_groupInstrument.size(), 1u);
  const auto& steps = toolController->s_groupInstrument[0].s_group;
  ASSERT_EQ(steps.size(), 2u);
  struct Slot {
    size_t step, i;
    eng::Vec2 at;
  };
  const Slot slots[] = {
      {0, 0, {-0.3f, 0.1f}}, {0, 1, {0.3f, -0.2f}}, {1, 0, {-0.4f, 0.1f}}, {1, 1, {0.0f, 0.1f}}, {1, 2, {0.4f, 0.1f}}};
  for (const Slot& s : slots) {
    ASSERT_LT(s.i, steps[s.step].m_posInstrument.size());
    EXPECT_NEAR(steps[s.step].m_posInstrument[s.i].x, s.at.x, 1e-5f) << s.step << "/" << s.i;
    EXPECT_NEAR(steps[s.step].m_posInstrument[s.i].y, s.at.y, 1e-5f) << s.step << "/" << s.i;
  }
  EXPECT_EQ(steps[1].c_instruments[2]->f_ClassName(), "C_Smell");
  EXPECT_TRUE(steps[0].ms_icon[0]) << "the tool's progress icon";
  ASSERT_EQ(problemController->s_problem.size(), 1u);
  EXPECT_EQ(problemController->s_problem[0].s_problem.size(), 2u);
}

}  // namespace
