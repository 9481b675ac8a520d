// Every rubbing, placing and one-shot member builds from the game's default
// parameters and art; broken parameters are reported and fall back.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/C_MemberRegistry.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Problem/S_ToothbrushProblemPosition.h"
#include "game/Game/ScenarioBuild.h"
#include "game/Game/TreatmentFixture.h"

namespace {

// Class names serve both as registry keys and as keys of the defaults, so a name here must match
// in both places. A new tool is covered by the two default and build checks only once it is
// listed.
const char* kTools[] = {
    "C_Toothbrush", "C_Sander",           "C_Drel",  "C_Zond",    "C_Tube", "C_PolishingTool", "C_Smell",
    "C_Lazer",      "C_WhiteningMachine", "C_Candy", "C_AirTool", "C_Gel"};
const char* kProblems[] = {"C_ToothbrushProblem", "C_SanderProblem",        "C_WhiteningMachineProblem",
                           "C_TubeProblem",       "C_PolishingToolProblem", "C_ZondProblem",
                           "C_SmellProblem",      "C_CandyProblem",         "C_AirToolProblem"};

class RubbingMembersTest : public test::TreatmentFixture {};

// Builds each tool by name from its resolved defaults alone. SCOPED_TRACE adds the name to a
// failure, since all the tools share one test body.
TEST_F(RubbingMembersTest, EveryToolBuildsFromItsDefaultsWithItsTipOutsideItsHandle) {
  nlohmann::json defaults = scene::LoadClassDefaults().toolDefaults;
  for (const char* name : kTools) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(defaults.contains(name)) << "defaults in tools.json";
    S_MemberContext c;
    c.parent = plate;
    c.data = scene::ResolveEntry(name, defaults).data;
    c.figures = figures;
    c.teeth = teethController;
    C_Instrument* tool = C_MemberRegistry::BuildTool(name, c);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->f_ClassName(), name);
    ASSERT_NE(tool->mt_ray, nullptr);
    EXPECT_NE(tool->mt_ray, tool->mt_trans) << "the rig's tip is found";
    // A tip inside the tool's own collider would hit the tool instead of the problems.
    eng::Vec3 tip = tool->mc_collider->transform().InverseTransformPoint(tool->mt_ray->position());
    // The tip has been brought into the collider's local space, so it can be compared with the
    // centre and half size whatever the tool's position or scale. Only x and y count, and the edge
    // counts as inside: with centre 0 and half size 0.5, a tip at (0.5, 0) is inside and one at
    // (0.6, 0) is outside.
    eng::Vec3 c0 = tool->mc_collider->center(), half = tool->mc_collider->size() * 0.5f;
    bool inside = std::abs(tip.x - c0.x) <= half.x && std::abs(tip.y - c0.y) <= half.y;
    EXPECT_FALSE(inside && std::string(name) != "C_Gel") << "the gel's tip leaves the jar with its spoon";
  }
}

// The check for an empty list matters, because the loop over the pictures would pass without
// testing anything if a problem had none.
TEST_F(RubbingMembersTest, EveryProblemBuildsWithItsPicture) {
  nlohmann::json defaults = scene::LoadClassDefaults().problemDefaults;
  for (const char* name : kProblems) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(defaults.contains(name)) << "defaults in problems.json";
    S_MemberContext c;
    c.parent = &problemController->gameObject();
    c.data = scene::ResolveEntry(name, defaults).data;
    c.teeth = teethController;
    C_Problem* problem = C_MemberRegistry::BuildProblem(name, c);
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->f_ClassName(), name);
    std::vector<eng::SpriteRenderer*> pictures;
    problem->gameObject().GetComponentsInChildren(pictures, true);
    ASSERT_FALSE(pictures.empty());
    for (auto* sr : pictures) EXPECT_TRUE(sr->sprite) << "its art exists";
  }
}

// The data names a rig path that has no art and gives no other parameter. Building must still
// return a tool, and f_Init must be able to run on it and leave it inactive.
TEST_F(RubbingMembersTest, AMissingRigStillBuildsATool) {
  S_MemberContext c;
  c.parent = plate;
  c.data = {{"rig", "Game/Tools/Nothing/Tool"}};
  C_Instrument* tool = C_MemberRegistry::BuildTool("C_Toothbrush", c);
  ASSERT_NE(tool, nullptr);
  tool->f_Init();
  EXPECT_FALSE(tool->gameObject().activeSelf());
}

// The input has one sound record, one with text where numbers belong and one that is a bare
// number. All three keep their slot, because the index is the jaw form and dropping a record would
// shift the later ones. Input that is not an array gives an empty list.
TEST(ToothbrushProblemPositionTest, ReadsEachJawFormAndFallsBackOnBrokenEntries) {
  auto forms = S_ToothbrushProblemPosition::f_FromJson(
      nlohmann::json::parse(R"([{"pos": [[0, 0.1, -0.1]], "scale": [[0.5, 0.5, 1]], "rotate": [180]},
                                {"pos": [[0, "x", 0]], "rotate": "no"},
                                7])"),
      "test");
  ASSERT_EQ(forms.size(), 3u);
  EXPECT_FLOAT_EQ(forms[0].f_Pos(0).y, 0.1f);
  EXPECT_FLOAT_EQ(forms[0].f_Scale(0).x, 0.5f);
  EXPECT_FLOAT_EQ(forms[0].f_Rotate(0), 180.0f);
  // Past the table, and for broken records: no offset, full size, no turn.
  EXPECT_FLOAT_EQ(forms[0].f_Pos(11).y, 0.0f);
  EXPECT_FLOAT_EQ(forms[1].f_Scale(3).x, 1.0f);
  EXPECT_TRUE(forms[1].m_pos.empty());
  EXPECT_FLOAT_EQ(forms[2].f_Rotate(0), 0.0f);
  EXPECT_TRUE(S_ToothbrushProblemPosition::f_FromJson(nlohmann::json::object(), "test").empty());
}

// Checks the shipped data and not the parser: three jaw forms with twelve teeth each. A short
// table would not fail at run time, since f_Pos and its siblings fall back to defaults past the
// end, so a gap has to be caught here.
TEST(ToothbrushProblemPositionTest, TheGamesTablesCoverEveryToothOfEveryJawForm) {
  auto text = eng::Resources::LoadText("Game/Scene/problems");
  ASSERT_TRUE(text);
  auto all = nlohmann::json::parse(*text);
  for (const char* name : {"C_ToothbrushProblem", "C_SanderProblem"}) {
    auto forms = S_ToothbrushProblemPosition::f_FromJson(all[name]["positions"], name);
    ASSERT_EQ(forms.size(), 3u) << name;
    for (const auto& f : forms) {
      EXPECT_EQ(f.m_pos.size(), 12u);
      EXPECT_EQ(f.m_scale.size(), 12u);
      EXPECT_EQ(f.m_rotate.size(), 12u);
      for (const auto& p : f.m_pos) EXPECT_LT(p.z, 0.0f) << "in front of the tooth";
    }
  }
}

}  // namespace

namespace {

// One tool with a problem to hold it over. The problem is JSON because Start takes it in that
// form; these cases give just a class name.
struct InUseCase {
  const char* tool;
  nlohmann::json problem;
};

// GoogleTest finds this overload by argument type and prints the tool's name for a case, where it
// would otherwise have to print the struct in a generic form.
void PrintTo(const InUseCase& c, std::ostream* os) { *os << c.tool; }

class ToolInUseTest : public test::TreatmentFixture, public ::testing::WithParamInterface<InUseCase> {};

// Held over its problem, the tool is drawn above the patient, the teeth and the problem.
TEST_P(ToolInUseTest, IsDrawnOverTheMouthWhileWorking) {
  Start({{GetParam().tool}}, {{GetParam().problem}});
  auto* tool = ToolAt<C_Instrument>(0);
  auto* problem = ProblemAt<C_Problem>(0);
  ASSERT_TRUE(tool && problem);
  eng::Vec3 target = problem->transform().position();
  eng::Vec3 handle = tool->mc_collider->transform().TransformPoint(tool->mc_collider->center());
  // The offset from tip to handle tells which pixel to sample before the tool is moved. With the
  // tip at (1, 0), the handle at (1.2, -0.4) and the target at (0, 0.5), the handle will end at
  // (0.2, 0.1).
  eng::Vec3 handleOffset = handle - Tip(*tool);  // where the handle will be once the tip is on target
  DrawFrame(std::string(GetParam().tool) + "-before");
  // This must be read before the tool is picked up, while the spot still shows what lies under the
  // future handle.
  uint32_t empty = PixelAt(target + handleOffset);
  Pick(*tool);
  // Thirty frames give the held tool time to reach the target, and the problem's position is read
  // anew in each of them.
  for (int f = 0; f < 30; ++f) AimTip(*tool, problem->transform().position());
  DrawFrame(GetParam().tool);
  handle = tool->mc_collider->transform().TransformPoint(tool->mc_collider->center());
  // A changed colour shows that the handle is drawn on top; if the mouth covered it, the pixel
  // would stay as it was.
  EXPECT_NE(PixelAt(handle), empty) << "the handle covers what lay there";
  Up();
}

// Some tools share a problem, as C_Drel does with C_Sander, so the pairs are written out and not
// derived from the names.
INSTANTIATE_TEST_SUITE_P(
    Members, ToolInUseTest,
    ::testing::Values(InUseCase{"C_Toothbrush", "C_ToothbrushProblem"}, InUseCase{"C_Sander", "C_SanderProblem"},
                      InUseCase{"C_Drel", "C_SanderProblem"}, InUseCase{"C_Zond", "C_ZondProblem"},
                      InUseCase{"C_Lazer", "C_WhiteningMachineProblem"},
                      InUseCase{"C_WhiteningMachine", "C_WhiteningMachineProblem"},
                      InUseCase{"C_Smell", "C_SmellProblem"}, InUseCase{"C_Candy", "C_CandyProblem"},
                      InUseCase{"C_AirTool", "C_AirToolProblem"}, InUseCase{"C_Gel", "C_ToothbrushProblem"}));

}  // namespace
