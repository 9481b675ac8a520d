// The scenarios made only of rubbing, placing and one-shot tools play to
// their end through the touch path: every problem solved, every step passed.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/GameObject.h"
#include "game/Game/C_MemberRegistry.h"
#include "game/Game/Instrument/C_AirTool.h"
#include "game/Game/Instrument/C_Gel.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/TreatmentFixture.h"
#include "game/Other/SceneData.h"
#include "game/UI/C_TouchController.h"

namespace {

// A scenario is kept only when each of its tools is named here, so adding a class widens the set
// of scenarios played below.
const std::set<std::string> kFamily = {
    "C_Toothbrush", "C_Sander",           "C_Drel",  "C_Zond",    "C_Tube", "C_PolishingTool", "C_Smell",
    "C_Lazer",      "C_WhiteningMachine", "C_Candy", "C_AirTool", "C_Gel"};

std::vector<nlohmann::json> FamilyScenarios() {
  std::vector<nlohmann::json> out;
  scene::Json all = scene::Load("Game/Scene/scenarios");
  for (const auto& s : scene::Array(all, "scenarios")) {
    bool ours = true;
    for (const auto& step : s["steps"])
      for (const auto& tool : step) ours = ours && tool.is_string() && kFamily.count(tool.get<std::string>());
    if (ours) out.push_back(s);
  }
  return out;
}

class RubbingScenarioTest : public test::TreatmentFixture, public ::testing::WithParamInterface<nlohmann::json> {
 protected:
  // Matches on the controller's current problem turn. Null means that no unfinished, active tool
  // serves that turn yet, and the caller answers it by letting time pass.
  C_Instrument* CurrentTool() const {
    for (C_Instrument* t : tools)
      if (t->m_idProblem == toolController->m_stepProblem && !t->m_done && t->gameObject().activeInHierarchy())
        return t;
    return nullptr;
  }
  // One gesture of `tool` on `problem`, as a child would make it.
  void Work(C_Instrument& tool, C_Problem& problem) {
    Pick(tool);
    if (dynamic_cast<C_AirTool*>(&tool)) {
      AimTip(tool, problem.transform().position());
    } else {
      // Stops at the solved problem, when touch input is switched off, or after 600 aims, so a
      // problem that never finishes cannot hang the test.
      for (int f = 0; f < 600 && !problem.m_done && touch->m_clik; ++f) AimTip(tool, problem.transform().position());
    }
    Up();
    Run(1.2f);  // the tool glides back (or a dab and its return end)
  }
};

TEST_P(RubbingScenarioTest, PlaysToTheEnd) {
  const nlohmann::json& s = GetParam();
  std::vector<std::vector<nlohmann::json>> steps;
  for (const auto& step : s["steps"]) steps.push_back(step.get<std::vector<nlohmann::json>>());
  std::vector<std::vector<nlohmann::json>> ids;
  size_t count = 0;
  for (const auto& id : s["problems"]) {
    ids.push_back(id.get<std::vector<nlohmann::json>>());
    count += id.size();
  }
  Start(steps, ids);
  // Waiting rounds use up the 60 as well, so a stuck scenario leaves the loop and fails on the
  // step count below.
  for (int gesture = 0; gesture < 60 && toolController->m_step < static_cast<int>(steps.size()); ++gesture) {
    C_Instrument* tool = CurrentTool();
    if (!tool) {
      Run(0.5f);  // between steps
      continue;
    }
    for (C_Problem* p : problems[static_cast<size_t>(tool->m_idProblem)])
      if (!p->m_done) {
        Work(*tool, *p);
        // One problem per gesture: the next round asks for the current tool again, since solving
        // this one may have moved the turn on.
        break;
      }
  }
  EXPECT_EQ(toolController->m_step, static_cast<int>(steps.size())) << "every step passed";
  // Problem ids holding 2 and 1 problems make a count of 3; a problem traced as solved twice would
  // fail here as well.
  EXPECT_EQ(Events("solved").size(), count);
  for (const auto& id : problems)
    for (C_Problem* p : id) EXPECT_TRUE(p->m_done) << p->f_ClassName();
  EXPECT_TRUE(touch->m_clik) << "input is not left locked";
}

INSTANTIATE_TEST_SUITE_P(Scene, RubbingScenarioTest, ::testing::ValuesIn(FamilyScenarios()),
                         [](const ::testing::TestParamInfo<nlohmann::json>& p) {
                           // The index counts the kept scenarios, not those in the scene data:
                           // Scenario2 is the third one that passed the filter.
                           return "Scenario" + std::to_string(p.index);
                         });

}  // namespace
