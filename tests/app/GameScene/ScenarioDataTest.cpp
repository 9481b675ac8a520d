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
#include "engine/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Game/C_MemberRegistry.h"
#include "game/Game/Instrument/C_Candy.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/ScenarioBuild.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Game/Zub/C_ZubController.h"
#include "game/Other/SceneData.h"

namespace {

using scene::Json;

struct Member {
  std::string cls;
  Json data;
};

// An entry as the scenario writes it (without its class's defaults).
Member Read(const Json& entry) {
  scene::S_ScenarioEntry e = scene::ResolveEntry(entry, Json::object());
  return {e.className, e.data};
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
const std::set<std::string> kFading = {
    "C_ZondProblem",  "C_SanderProblem", "C_ToothbrushProblem", "C_WhiteningMachineProblem",
    "C_SprayProblem", "C_CandyProblem",  "C_SmellProblem"};
bool WorksOn(const std::string& tool, const Member& problem) {
  if (tool == "C_Drel" || tool == "C_Lazer") return kFading.count(problem.cls) > 0;
  if (tool == "C_Gel") return problem.cls == "C_ZondProblem" && Stage(problem) == 2;
  static const std::map<std::string, std::string> pairs = {{"C_AirTool", "C_AirToolProblem"},
                                                           {"C_Breket", "C_BreketProblem"},
                                                           {"C_Candy", "C_CandyProblem"},
                                                           {"C_Forceps", "C_ForcepcProblem"},
                                                           {"C_NewZub", "C_NewZubProblem"},
                                                           {"C_Pincet", "C_PinceteProblem"},
                                                           {"C_PolishingTool", "C_PolishingToolProblem"},
                                                           {"C_Sander", "C_SanderProblem"},
                                                           {"C_Scalpel", "C_ScalpelProblem"},
                                                           {"C_Smell", "C_SmellProblem"},
                                                           {"C_Spray", "C_SprayProblem"},
                                                           {"C_Syringe", "C_SyringeProblem"},
                                                           {"C_Toothbrush", "C_ToothbrushProblem"},
                                                           {"C_Tube", "C_TubeProblem"},
                                                           {"C_Wadding", "C_WaddingProblem"},
                                                           {"C_WhiteningMachine", "C_WhiteningMachineProblem"},
                                                           {"C_Zond", "C_ZondProblem"},
                                                           {"C_ScanerWindow", "C_ScanerProblem"}};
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
      for (const Member& p : s.problems[id]) EXPECT_TRUE(WorksOn(tool.cls, p)) << tool.cls << " cannot solve " << p.cls;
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
        static const std::set<std::string> random = {"C_ToothbrushProblem",       "C_SanderProblem",
                                                     "C_WhiteningMachineProblem", "C_TubeProblem",
                                                     "C_ZondProblem/0",           "C_SyringeProblem"};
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
        EXPECT_EQ(Read(steps[k + 1][0]).cls, "C_Spray")
            << "the spray's turn comes next, in the frame the scanner opens";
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

// The real scene with every scenario's problems ready to be placed on any
// patient, as a treatment's start places them; errors of the debug log are kept.
class PlacedScene {
 public:
  PlacedScene() {
    eng::Screen::SetSize(1280, 720);
    scene::BuildGameScene();
    figures = eng::GameObject::Find("Characters")->GetComponent<C_CharacterControllerGame>();
    teeth = eng::GameObject::Find("Teeth")->GetComponent<C_ZubController>();
    problems = eng::GameObject::Find("Problems")->GetComponent<C_ProblemController>();
    tools = eng::GameObject::Find("Instruments")->GetComponent<C_InstrumentController>();
    if (figures) figures->f_Init();
    if (teeth) teeth->f_Init();
  }
  bool ok() const { return figures && teeth && problems && tools; }
  int Scenarios() const { return static_cast<int>(problems->s_problem.size()); }

  // Patient `e` in the chair with its mouth open and scenario `k`'s problems placed,
  // with the candy on the tongue as its step lays it.
  void Place(int k, E_Character e) {
    figures->f_InitCharacter();
    figures->f_ChoiseCharacter(e);
    figures->c_usedCharacter->f_Activ();
    figures->f_OpenMouts(true);
    teeth->f_Init();
    problems->f_Init();
    problems->f_ActivGroupProblem(k);
    for (const S_InstrumentGroup& step : tools->s_groupInstrument[static_cast<size_t>(k)].s_group)
      for (C_Instrument* tool : step.c_instruments)
        if (auto* candy = dynamic_cast<C_Candy*>(tool)) candy->f_ActivInstrument();
  }
  std::vector<C_Problem*> Shown(int k) const {
    std::vector<C_Problem*> out;
    for (const S_Problem& step : problems->s_problem[static_cast<size_t>(k)].s_problem)
      for (C_Problem* p : step.c_problem)
        if (p->gameObject().activeInHierarchy()) out.push_back(p);
    return out;
  }

  eng::Engine engine;
  test::LogCapture errors;
  C_CharacterControllerGame* figures = nullptr;
  C_ZubController* teeth = nullptr;
  C_ProblemController* problems = nullptr;
  C_InstrumentController* tools = nullptr;
};

std::string Where(int k, int e) {
  return std::string(E_CharacterName(static_cast<E_Character>(e))) + ", scenario " + std::to_string(k);
}

// Every scenario's problems placed on every patient: nothing logs an error and
// everything shown lies on the screen.
TEST_F(ScenarioDataTest, EveryScenarioFitsEveryPatient) {
  PlacedScene scene;
  ASSERT_TRUE(scene.errors.empty()) << "building the scene: " << scene.errors.lines().front();
  ASSERT_TRUE(scene.ok());
  for (int k = 0; k < scene.Scenarios(); ++k)
    for (int e = 0; e < kCharacterCount; ++e) {
      SCOPED_TRACE(Where(k, e));
      scene.Place(k, static_cast<E_Character>(e));
      EXPECT_TRUE(scene.errors.empty()) << scene.errors.lines().front();
      scene.errors.clear();
      for (C_Problem* p : scene.Shown(k)) {
        eng::Vec3 at = p->transform().position();
        EXPECT_LT(std::abs(at.x), 16.0f / 9.0f) << p->f_ClassName() << " off the screen";
        EXPECT_LT(std::abs(at.y), 1.0f) << p->f_ClassName() << " off the screen";
      }
    }
}

// A hit area in world space.
struct Area {
  float x0, y0, x1, y1;
  bool Overlaps(const Area& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Area HitArea(const C_Problem& p) {
  eng::Vec3 c = p.mc_collider->localCenter(), h = p.mc_collider->localHalfSize();
  const eng::Transform& t = p.mc_collider->transform();
  Area a{1e9f, 1e9f, -1e9f, -1e9f};
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      eng::Vec3 w = t.TransformPoint({c.x + sx * h.x, c.y + sy * h.y, c.z});
      a = {std::min(a.x0, w.x), std::min(a.y0, w.y), std::max(a.x1, w.x), std::max(a.y1, w.y)};
    }
  return a;
}

// The inside of patient `e`'s open mouth on the screen, from its teeth layout.
Area OpenMouth(const C_CharacterControllerGame& figures, int e) {
  Json lay = scene::Load("Game/Characters/" + std::string(E_CharacterName(static_cast<E_Character>(e))) + "/Teeth");
  const Json& box = scene::Array(lay, "mouthBox");
  eng::GameObject* anchor =
      figures.c_character[static_cast<size_t>(e)]->gameObject().FindChild(scene::Str(lay, "mouthAnchor"));
  if (box.size() != 4 || !anchor) return {0, 0, 0, 0};
  eng::Vec3 a = anchor->transform().TransformPoint({box[0].get<float>(), box[1].get<float>(), 0});
  eng::Vec3 b = anchor->transform().TransformPoint({box[2].get<float>(), box[3].get<float>(), 0});
  return {a.x, a.y, b.x, b.y};
}

// Things that lie in the open mouth by a place of their own (not on a tooth).
const std::set<std::string> kInTheMouth = {"C_ScalpelProblem", "C_WaddingProblem", "C_PinceteProblem",
                                           "C_AirToolProblem", "C_CandyProblem"};
// The smallest hit area a tool's tip is asked to find: about a tooth's width on the screen.
constexpr float kSmallestTarget = 0.08f;

// Each patient has its own places: whatever lies in the mouth lies inside
// that patient's open mouth between its rows of teeth, large enough to hit, and the cut and the things
// for the tweezers of one treatment lie apart.
TEST_F(ScenarioDataTest, EveryPlaceLiesInsideItsPatientsOpenMouth) {
  PlacedScene scene;
  ASSERT_TRUE(scene.ok());
  std::set<std::string> seen;
  for (int k = 0; k < scene.Scenarios(); ++k)
    for (int e = 0; e < kCharacterCount; ++e) {
      SCOPED_TRACE(Where(k, e));
      scene.Place(k, static_cast<E_Character>(e));
      Area mouth = OpenMouth(*scene.figures, e);
      // Between the rows of teeth, not on the gum behind them, where the lips hide it.
      float upper = 1e9f, lower = -1e9f;
      for (size_t i = 0; i < scene.teeth->c_zub.size(); ++i) {
        float y = scene.teeth->c_zub[i]->transform().position().y;
        if (i < scene.teeth->c_zub.size() / 2)
          upper = std::min(upper, y);
        else
          lower = std::max(lower, y);
      }
      std::vector<std::pair<std::string, Area>> apart;
      for (C_Problem* p : scene.Shown(k)) {
        std::string cls = p->f_ClassName();
        if (!kInTheMouth.count(cls) || !p->mc_collider) continue;
        seen.insert(cls);
        if (cls == "C_WaddingProblem") p->transform().setLocalScale({1, 1, 1});  // as it is once grown in
        Area a = HitArea(*p);
        float cx = (a.x0 + a.x1) / 2, cy = (a.y0 + a.y1) / 2;
        EXPECT_TRUE(cx > mouth.x0 && cx < mouth.x1 && cy > mouth.y0 && cy < mouth.y1)
            << cls << " at (" << cx << ", " << cy << ") outside the open mouth";
        EXPECT_TRUE(cy > lower && cy < upper) << cls << " at y " << cy << " not between the rows";
        EXPECT_GE(std::min(a.x1 - a.x0, a.y1 - a.y0), kSmallestTarget) << cls << " too small to hit";
        if (cls == "C_ScalpelProblem" || cls == "C_PinceteProblem") {
          for (const auto& [other, b] : apart) EXPECT_FALSE(a.Overlaps(b)) << cls << " lies on " << other;
          apart.emplace_back(cls, a);
        }
      }
    }
  EXPECT_EQ(seen, kInTheMouth) << "every kind that lies in the mouth is checked";
}

}  // namespace
