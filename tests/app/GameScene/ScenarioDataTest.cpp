// The treatment scenarios of the scene data against the rules the tools and
// problems live by: every class known, the fixed problem ids, a step-problem
// for every tool, problems that borrow a tooth after the one they borrow it
// from, no more random teeth than there are, the scanner's and the braces'
// places among the steps, plates that offer a choice of tools, every tool
// and problem class used somewhere - and every scenario placed on every
// patient without a fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/GameScene/Build.h"
#include "app/GameScene/SceneData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Game/C_MemberRegistry.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Zub/C_ZubController.h"

namespace {

using scene::Json;

struct Member {
  std::string cls;
  Json data;
};

Member Read(const Json& entry) {
  if (entry.is_string()) return {entry.get<std::string>(), Json::object()};
  return {scene::Str(entry, "class"), entry};
}

struct Scenario {
  std::string name;
  std::vector<Member> tools;                  // numbered in step order: index = problem id
  std::vector<std::vector<Member>> problems;  // by problem id
};

std::vector<Scenario> Scenarios() {
  std::vector<Scenario> out;
  Json all = scene::Load("Game/Scene/scenarios");
  for (const Json& s : scene::Array(all, "scenarios")) {
    Scenario sc{scene::Str(s, "name"), {}, {}};
    for (const Json& step : scene::Array(s, "steps"))
      for (const Json& t : step) sc.tools.push_back(Read(t));
    for (const Json& step : scene::Array(s, "problems")) {
      sc.problems.emplace_back();
      for (const Json& p : step) sc.problems.back().push_back(Read(p));
    }
    out.push_back(std::move(sc));
  }
  return out;
}

int Stage(const Member& m) { return scene::Int(m.data, "stage", 0); }

// Tools whose problem id is fixed, whatever the numbering gives them.
const std::map<std::string, int> kFixedIds = {{"C_Tube", 6}, {"C_PolishingTool", 7}, {"C_NewZub", 5}, {"C_Breket", 5}};

// What each tool works on; the drill and the laser take any problem that fades.
const std::set<std::string> kFading = {"C_ZondProblem", "C_SanderProblem", "C_ToothbrushProblem",
                                       "C_WhiteningMachineProblem", "C_SprayProblem", "C_CandyProblem",
                                       "C_SmellProblem"};
bool WorksOn(const std::string& tool, const Member& problem) {
  if (tool == "C_Drel" || tool == "C_Lazer") return kFading.count(problem.cls) > 0;
  if (tool == "C_Gel") return problem.cls == "C_ZondProblem" && Stage(problem) == 2;
  static const std::map<std::string, std::string> pairs = {
      {"C_AirTool", "C_AirToolProblem"}, {"C_Breket", "C_BreketProblem"}, {"C_Candy", "C_CandyProblem"},
      {"C_Forceps", "C_ForcepcProblem"}, {"C_NewZub", "C_NewZubProblem"}, {"C_Pincet", "C_PinceteProblem"},
      {"C_PolishingTool", "C_PolishingToolProblem"}, {"C_Sander", "C_SanderProblem"},
      {"C_Scalpel", "C_ScalpelProblem"}, {"C_Smell", "C_SmellProblem"}, {"C_Spray", "C_SprayProblem"},
      {"C_Syringe", "C_SyringeProblem"}, {"C_Toothbrush", "C_ToothbrushProblem"}, {"C_Tube", "C_TubeProblem"},
      {"C_Wadding", "C_WaddingProblem"}, {"C_WhiteningMachine", "C_WhiteningMachineProblem"},
      {"C_Zond", "C_ZondProblem"}, {"C_ScanerWindow", "C_ScanerProblem"}};
  auto it = pairs.find(tool);
  return it != pairs.end() ? it->second == problem.cls : true;  // an unlisted tool is judged by its own tests
}

class ScenarioDataTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterGameMembers(); }
  std::vector<Scenario> scenarios = Scenarios();
};

TEST_F(ScenarioDataTest, EveryToolHasItsStepProblemAndTheFixedIdsHold) {
  ASSERT_FALSE(scenarios.empty());
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    for (size_t i = 0; i < s.tools.size(); ++i) {
      const Member& tool = s.tools[i];
      EXPECT_TRUE(C_MemberRegistry::HasTool(tool.cls)) << tool.cls;
      size_t id = i;
      if (auto fixed = kFixedIds.find(tool.cls); fixed != kFixedIds.end()) {
        id = static_cast<size_t>(fixed->second);
        // Its turn comes when the count of turns reaches its id: the first of its kind is numbered so.
        bool first = true;
        for (size_t j = 0; j < i; ++j) first = first && s.tools[j].cls != tool.cls;
        if (first) {
          EXPECT_EQ(i, id) << tool.cls << " must be tool number " << id;
        }
      }
      ASSERT_LT(id, s.problems.size()) << tool.cls << " has no step-problem " << id;
      EXPECT_FALSE(s.problems[id].empty()) << "step-problem " << id << " of " << tool.cls << " is empty";
      for (const Member& p : s.problems[id])
        EXPECT_TRUE(WorksOn(tool.cls, p)) << tool.cls << " cannot solve " << p.cls;
    }
  }
}

TEST_F(ScenarioDataTest, BorrowedTeethComeAfterTheirLendersAndRandomTeethSuffice) {
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    std::multiset<std::string> seen;  // in the order problems are placed
    int randomTeeth = 0;
    for (const auto& step : s.problems)
      for (const Member& p : step) {
        EXPECT_TRUE(C_MemberRegistry::HasProblem(p.cls)) << p.cls;
        std::string key = p.cls == "C_ZondProblem" ? "C_ZondProblem/" + std::to_string(Stage(p)) : p.cls;
        if (p.cls == "C_PolishingToolProblem") {
          EXPECT_TRUE(seen.count("C_TubeProblem")) << "polishing before its tube";
        }
        if (key == "C_ZondProblem/1" || key == "C_ZondProblem/2") {
          EXPECT_TRUE(seen.count("C_ZondProblem/0")) << "probe stage before stage 0";
        }
        if (p.cls == "C_ForcepcProblem") {
          EXPECT_TRUE(seen.count("C_SyringeProblem")) << "extraction before numbing";
        }
        if (p.cls == "C_NewZubProblem") {
          EXPECT_TRUE(seen.count("C_ForcepcProblem")) << "new tooth before extraction";
        }
        if (p.cls == "C_WaddingProblem") {
          EXPECT_TRUE(seen.count("C_ScalpelProblem")) << "the cotton's stain grows where a cut was";
        }
        static const std::set<std::string> random = {"C_ToothbrushProblem", "C_SanderProblem",
                                                     "C_WhiteningMachineProblem", "C_TubeProblem",
                                                     "C_ZondProblem/0", "C_SyringeProblem"};
        randomTeeth += random.count(key) ? 1 : 0;
        seen.insert(key);
      }
    EXPECT_LE(randomTeeth, 12) << "more random teeth asked for than there are";
  }
}

// The steps' own rules: the scanner sends the plate away and opens the frame
// the spray works in; the braces' finale ends the treatment.
TEST_F(ScenarioDataTest, TheScannerStandsAloneBeforeTheSprayAndTheBracesComeLast) {
  Json all = scene::Load("Game/Scene/scenarios");
  for (const Json& s : scene::Array(all, "scenarios")) {
    SCOPED_TRACE(scene::Str(s, "name"));
    const Json& steps = scene::Array(s, "steps");
    size_t tools = 0;
    for (size_t k = 0; k < steps.size(); ++k) {
      std::vector<std::string> step;
      for (const Json& t : steps[k]) step.push_back(Read(t).cls);
      tools += step.size();
      if (std::find(step.begin(), step.end(), "C_ScanerWindow") != step.end()) {
        EXPECT_EQ(step.size(), 1u) << "the scanner is alone in its step: the plate leaves when it is done";
        ASSERT_LT(k + 1, steps.size()) << "a step for the spray follows the scanner";
        ASSERT_FALSE(steps[k + 1].empty());
        EXPECT_EQ(Read(steps[k + 1][0]).cls, "C_Spray") << "the spray's turn comes next, in the frame the scanner opens";
      }
      if (std::find(step.begin(), step.end(), "C_Breket") != step.end()) {
        EXPECT_EQ(k + 1, steps.size()) << "the braces end the treatment";
      }
    }
    EXPECT_LE(scene::Array(s, "problems").size(), tools) << "a problem id without its tool";
  }
}

// The plate offers a choice: most steps lay two or three different tools,
// never one tool twice (the brackets aside, which are one tool per tooth)
// and never more than fit the plate.
TEST_F(ScenarioDataTest, MostStepsLayTwoOrThreeDifferentTools) {
  Json all = scene::Load("Game/Scene/scenarios");
  int steps = 0, choices = 0;
  for (const Json& s : scene::Array(all, "scenarios")) {
    SCOPED_TRACE(scene::Str(s, "name"));
    for (const Json& step : scene::Array(s, "steps")) {
      std::multiset<std::string> classes;
      for (const Json& t : step) classes.insert(Read(t).cls);
      bool braces = classes.count("C_Breket") == classes.size();
      std::set<std::string> different(classes.begin(), classes.end());
      ++steps;
      if (braces) continue;
      EXPECT_EQ(different.size(), classes.size()) << "a tool twice on one plate";
      EXPECT_LE(classes.size(), 3u) << "more tools than the plate holds";
      choices += different.size() >= 2 ? 1 : 0;
    }
  }
  EXPECT_GT(2 * choices, steps) << choices << " of " << steps << " steps offer a choice";
}

TEST_F(ScenarioDataTest, TogetherTheScenariosUseEveryToolAndEveryProblem) {
  std::set<std::string> tools, problems;
  for (const Scenario& s : scenarios) {
    for (const Member& t : s.tools) tools.insert(t.cls);
    for (const auto& step : s.problems)
      for (const Member& p : step) problems.insert(p.cls);
  }
  for (const std::string& name : C_MemberRegistry::ToolNames()) EXPECT_TRUE(tools.count(name)) << name << " unused";
  for (const std::string& name : C_MemberRegistry::ProblemNames())
    EXPECT_TRUE(problems.count(name)) << name << " unused";
}

// Every scenario's problems placed on every patient: nothing logs an error and
// everything shown lies on the screen.
TEST_F(ScenarioDataTest, EveryScenarioFitsEveryPatient) {
  eng::Engine engine;
  eng::Screen::SetSize(1280, 720);
  std::vector<std::string> errors;
  int sink = eng::Log::AddSink([&](eng::LogLevel level, std::string_view text) {
    if (level >= eng::LogLevel::Error) errors.emplace_back(text);
  });
  scene::BuildGameScene();
  ASSERT_TRUE(errors.empty()) << "building the scene: " << errors.front();
  auto* figures = eng::GameObject::Find("Characters")->GetComponent<C_CharacterControllerGame>();
  auto* teeth = eng::GameObject::Find("Teeth")->GetComponent<C_ZubController>();
  auto* problems = eng::GameObject::Find("Problems")->GetComponent<C_ProblemController>();
  ASSERT_TRUE(figures && teeth && problems);
  figures->f_Init();
  for (int scenario = 0; scenario < static_cast<int>(problems->s_problem.size()); ++scenario)
    for (int e = 0; e < kCharacterCount; ++e) {
      SCOPED_TRACE(std::string(E_CharacterName(static_cast<E_Character>(e))) + ", scenario " +
                   std::to_string(scenario));
      figures->f_InitCharacter();
      figures->f_ChoiseCharacter(static_cast<E_Character>(e));
      figures->c_usedCharacter->f_Activ();
      figures->f_OpenMouts(true);
      teeth->f_Init();
      problems->f_Init();
      problems->f_ActivGroupProblem(scenario);
      EXPECT_TRUE(errors.empty()) << errors.front();
      errors.clear();
      for (const S_Problem& step : problems->s_problem[scenario].s_problem)
        for (C_Problem* p : step.c_problem) {
          if (!p->gameObject().activeInHierarchy()) continue;
          eng::Vec3 at = p->transform().position();
          EXPECT_LT(std::abs(at.x), 16.0f / 9.0f) << p->f_ClassName() << " off the screen";
          EXPECT_LT(std::abs(at.y), 1.0f) << p->f_ClassName() << " off the screen";
        }
    }
  eng::Log::RemoveSink(sink);
}

}  // namespace
