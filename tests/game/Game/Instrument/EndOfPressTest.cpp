// Tools that end the finger's press themselves (the syringe's injection, the
// scanner's find, the gel's dab) still do what a release does: the pupils
// come back to the middle, the problem colliders go off and the put-down
// sound plays, once per press.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Character/C_Eyes.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/TreatmentFixture.h"

namespace {

constexpr int kPutDownEffect = 14;
constexpr int kBull = 7;  // a patient with a scan picture

struct PressCase {
  const char* name;
  const char* tool;
  std::vector<const char*> problems;  // one step-problem
  float hold;                         // seconds on the first problem that end the press
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class EndOfPressTest : public test::TreatmentFixture, public ::testing::WithParamInterface<PressCase> {
 protected:
  void SetUp() override {
    TreatmentFixture::SetUp();
    // A patient whose pupils watch the tool.
    eng::GameObject* figure = eng::GameObject::Create("Patient", room);
    auto* patient = figure->AddComponent<C_CharacterGame>();
    for (size_t i = 0; i < patient->c_eyes.size(); ++i)
      patient->c_eyes[i] = eng::GameObject::Create("Pupil" + std::to_string(i), figure)->AddComponent<C_Eyes>();
    characters->c_character = {patient};
    characters->f_Init();
    characters->c_usedCharacter = patient;
    characters->e_usedCharacter = static_cast<E_Character>(kBull);
    eyes = patient->c_eyes;

    const PressCase& c = GetParam();
    std::vector<Json> ids;
    for (const char* p : c.problems) ids.emplace_back(p);
    Build({{c.tool}}, {ids});
    Start();
  }
  float PupilOffset() const {
    float most = 0.0f;
    for (C_Eyes* e : eyes) {
      eng::Vec3 p = e->transform().localPosition();
      most = std::max({most, std::abs(p.x), std::abs(p.y)});
    }
    return most;
  }
  int LiveColliders() const {
    int n = 0;
    for (C_Problem* p : AllProblems()) n += p->mc_collider && p->mc_collider->enabled;
    return n;
  }
  std::array<C_Eyes*, 2> eyes{};
};

TEST_P(EndOfPressTest, TheToolsOwnEndOfThePressCleansUpAsAReleaseDoes) {
  C_Instrument* tool = tools.at(0);
  Pick(*tool);
  HoldTip(*tool, eng::Vec2{1.0f, 0.6f}, 0.3f);  // over nothing: the pupils drift towards the tool
  ASSERT_GT(PupilOffset(), 1e-3f);
  ASSERT_EQ(LiveColliders(), static_cast<int>(AllProblems().size())) << "held: its problems are hittable";

  int frames = 0;
  while (Count("tool", "op", "up") == 0 && frames++ < static_cast<int>(GetParam().hold / kDt) + 10)
    AimTip(*tool, Where(AllProblems()[0]));
  ASSERT_EQ(Count("tool", "op", "up"), 1) << "the tool ended the press";
  EXPECT_FLOAT_EQ(PupilOffset(), 0.0f) << "the pupils are back in the middle";
  EXPECT_EQ(LiveColliders(), 0) << "no problem stays hittable without the tool held";
  EXPECT_EQ(Effects(kPutDownEffect), 1) << "the put-down sound";

  Up();  // the finger lifts later; the tool has let go of it already
  Run(1.5f);
  EXPECT_EQ(Effects(kPutDownEffect), 1) << "once per press";
  EXPECT_EQ(Count("tool", "op", "up"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, EndOfPressTest,
    ::testing::Values(PressCase{"Syringe", "C_Syringe", {"C_SyringeProblem", "C_SyringeProblem"}, 1.0f},
                      PressCase{"Scanner", "C_ScanerWindow", {"C_ScanerProblem"}, 1.0f},
                      PressCase{"Gel", "C_Gel", {"C_ToothbrushProblem", "C_ToothbrushProblem"}, 0.1f}),
    [](const ::testing::TestParamInfo<PressCase>& p) { return std::string(p.param.name); });

}  // namespace
