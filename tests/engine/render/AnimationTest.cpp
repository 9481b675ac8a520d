// Animators playing controllers from data, rigs built from data, particles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Rig.h"

namespace {

// One state for each way of ending: Idle loops, Work goes on to its next state, Hold has none.
// Keys are pairs of time in seconds and value. An empty target means the animator's own object,
// and "Arm" its child. Sprite tracks list frames that switch at their time instead of blending.
const char* kController = R"({
  "default": "Idle",
  "states": {
    "Idle": {"loop": true, "length": 1.0, "tracks": [
      {"target": "Arm", "property": "rotation.z", "keys": [[0, 0], [0.5, 90], [1, 0]]}]},
    "Work": {"loop": false, "length": 0.5, "next": "Idle", "tracks": [
      {"target": "", "property": "position.x", "keys": [[0, 0], [0.5, 2]]},
      {"target": "Arm", "property": "sprite", "frames": [[0, "Demo/Star"], [0.25, "Demo/Arrow"]]},
      {"target": "Arm", "property": "color.a", "keys": [[0, 1], [0.5, 0]]}]},
    "Hold": {"loop": false, "length": 0.5, "tracks": [
      {"target": "", "property": "scale", "keys": [[0, 1], [0.5, 3]]}]}},
  "triggers": {"Work": "Work", "Hold": "Hold"}
})";

class Animation : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::string error;
    controller = eng::AnimatorController::Parse(kController, error);
    // A failed assertion in SetUp keeps the test body from running, so the tests can use the
    // controller without checking it.
    ASSERT_TRUE(controller) << error;
    figure = Make("Figure");
    arm = Make("Arm", figure)->AddComponent<eng::SpriteRenderer>();
    animator = figure->AddComponent<eng::Animator>();
    animator->SetController(controller);
  }
  std::shared_ptr<const eng::AnimatorController> controller;
  eng::GameObject* figure = nullptr;
  eng::SpriteRenderer* arm = nullptr;
  eng::Animator* animator = nullptr;
};

TEST_F(Animation, DefaultStateLoopsThroughItsKeys) {
  EXPECT_EQ(animator->state(), "Idle");
  Steps(15, 1.0f / 60);  // a quarter of the way up to 90 at 0.5 s
  // Straight interpolation would give 45 here; the wide bounds leave the shape of the curve open.
  float quarter = arm->transform().localEulerAngles().z;
  EXPECT_GT(quarter, 10);
  EXPECT_LT(quarter, 80);
  Steps(15, 1.0f / 60);
  EXPECT_NEAR(arm->transform().localEulerAngles().z, 90, 0.5f);
  // 75 frames make 1.25 s, and taking off the 1 s loop leaves 0.25 s, the same moment as after the
  // first 15 frames.
  Steps(45, 1.0f / 60);  // 1.25 s: looped round to a quarter again
  EXPECT_NEAR(arm->transform().localEulerAngles().z, quarter, 0.5f);
}

TEST_F(Animation, TriggerSwitchesStateAndAOneShotGoesOnToNext) {
  // The switch happens inside the call: state and first sprite are already right before any frame
  // is stepped.
  animator->SetTrigger("Work");
  EXPECT_EQ(animator->state(), "Work");
  EXPECT_EQ(arm->sprite->name(), "Demo/Star");
  Steps(12, 1.0f / 60);  // 0.2 s
  EXPECT_EQ(arm->sprite->name(), "Demo/Star");
  // At 0.2 s of 0.5 a straight line from 0 to 2 would be at 0.8. The bounds only ask that the move
  // is under way and not finished.
  float x = figure->transform().localPosition().x;
  EXPECT_GT(x, 0.2f);
  EXPECT_LT(x, 1.8f);
  EXPECT_LT(arm->color.a, 1);
  EXPECT_GT(arm->color.a, 0);
  // 18 frames make 0.3 s, past the sprite change at 0.25 s.
  Steps(6, 1.0f / 60);  // 0.3 s
  EXPECT_EQ(arm->sprite->name(), "Demo/Arrow");
  // 32 frames make about 0.53 s, so the state has run out and Idle has taken over. Position x must
  // still reach its last key, 2, although no frame need fall exactly on 0.5 s.
  Steps(14, 1.0f / 60);  // past 0.5 s
  EXPECT_EQ(animator->state(), "Idle");
  EXPECT_NEAR(figure->transform().localPosition().x, 2, 1e-4f);  // Idle does not move it back
  animator->SetTrigger("NoSuchTrigger");                         // logged, nothing changes
  EXPECT_EQ(animator->state(), "Idle");
}

TEST_F(Animation, AOneShotWithoutNextHoldsItsLastPose) {
  animator->SetTrigger("Hold");
  // One second is twice the state's length, so a state that looped or fell back to the default
  // would be noticed.
  Steps(60, 1.0f / 60);
  EXPECT_EQ(animator->state(), "Hold");
  EXPECT_NEAR(figure->transform().localScale().x, 3, 1e-4f);
  EXPECT_NEAR(figure->transform().localScale().y, 3, 1e-4f);
  // The "scale" property sets x and y together and leaves z alone.
  EXPECT_FLOAT_EQ(figure->transform().localScale().z, 1);
}

TEST_F(Animation, DisabledAnimatorHoldsAndASwappedControllerStartsOver) {
  Steps(15, 1.0f / 60);
  float held = arm->transform().localEulerAngles().z;
  animator->enabled = false;
  Steps(10, 1.0f / 60);
  EXPECT_FLOAT_EQ(arm->transform().localEulerAngles().z, held);
  animator->enabled = true;
  std::string error;
  // Spin turns the figure itself and has no track for Arm, so any further change to Arm would have
  // to come from the old controller.
  auto other = eng::AnimatorController::Parse(
      R"({"default":"Spin","states":{"Spin":{"length":2,"tracks":[
          {"target":"","property":"rotation.z","keys":[[0,0],[2,180]]}]}}})",
      error);
  ASSERT_TRUE(other) << error;
  animator->SetController(other);
  // SetController enters the new default state at once, without a step.
  EXPECT_EQ(animator->state(), "Spin");
  Steps(60, 1.0f / 60);
  EXPECT_GT(figure->transform().localEulerAngles().z, 10);
  EXPECT_FLOAT_EQ(arm->transform().localEulerAngles().z, held);  // no longer animated
}

TEST(AnimatorControllerData, BrokenControllersAreRefusedWithAReason) {
  // In order: cut-off JSON, no states, a default that names no state, an unknown property, a
  // length of zero, and a scale track without keys. Each must give null and also fill in the
  // reason.
  for (const char* text : {"{", R"({"states":{}})", R"({"default":"X","states":{"A":{}}})",
                           R"({"states":{"A":{"tracks":[{"property":"colour"}]}}})", R"({"states":{"A":{"length":0}}})",
                           R"({"states":{"A":{"tracks":[{"property":"scale"}]}}})"}) {
    std::string error;
    EXPECT_EQ(eng::AnimatorController::Parse(text, error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

class RigData : public test::RenderFixture {};

TEST_F(RigData, BuildsTheTreeOfTheDemoFigure) {
  eng::GameObject* root = eng::Rig::Build("Demo/Figure");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name(), "Figure");
  eng::GameObject* head = root->FindChild("Body/Head");
  ASSERT_TRUE(head);
  // The expected numbers are those in the demo rig's data, so a change to that rig has to be
  // matched here.
  EXPECT_FLOAT_EQ(head->transform().localPosition().y, 0.58f);
  EXPECT_FLOAT_EQ(head->transform().localPosition().z, -0.02f);
  auto* r = head->GetComponent<eng::SpriteRenderer>();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->sortingOrder, 12);
  EXPECT_TRUE(r->sprite);
  // The angle comes back signed, as -20 and not 340.
  EXPECT_FLOAT_EQ(root->FindChild("Body/ArmL")->transform().localEulerAngles().z, -20);
  EXPECT_EQ(eng::Rig::Build("Demo/NoSuchRig"), nullptr);
}

TEST_F(RigData, AChildListedBeforeItsParentStillHangsOnIt) {
  // Written as text resource: parts in any order, one with a missing parent.
  auto dir = eng::Resources::Root() / "Test";
  std::filesystem::create_directories(dir);
  // Hand comes before its parent Arm, so parents can only be resolved once the parts are known.
  // The temporary stream is closed before Build reads the file.
  std::ofstream(dir / "Order.rig.json") << R"({"parts":[
    {"name":"Hand","parent":"Arm","sprite":null,"pos":[0,-1]},
    {"name":"Arm","parent":"","sprite":null,"pos":[1,0]},
    {"name":"Lost","parent":"Nobody","sprite":null},
    {"pos":[0,0]}]})";
  eng::GameObject* root = eng::Rig::Build("Test/Order");
  ASSERT_TRUE(root);
  eng::GameObject* hand = root->FindChild("Arm/Hand");
  ASSERT_TRUE(hand);
  // Arm sits at (1, 0) and Hand at (0, -1) below it, which makes (1, -1) in the world.
  EXPECT_FLOAT_EQ(hand->transform().position().x, 1);
  EXPECT_FLOAT_EQ(hand->transform().position().y, -1);
  EXPECT_TRUE(root->FindChild("Lost"));  // stays on the root
  // Arm and Lost. Hand hangs under Arm, and the part without a name is dropped.
  EXPECT_EQ(root->children().size(), 2u);
  std::filesystem::remove_all(dir);
}

TEST_F(RigData, ABrokenPartLeavesNothingBehindAndAHugeOrderIsClamped) {
  // 1.44e63 is beyond what an int can hold, and converting it directly would be undefined in C++,
  // so it has to be clamped first. The other three parts each have one field of the wrong type or
  // size and must vanish whole, without leaving a half-built object under the root.
  eng::GameObject* root = eng::Rig::FromJson(R"({"parts":[
    {"name":"Good","sprite":"Demo/Star","order":1.44e63},
    {"name":"BadParent","parent":5,"sprite":"Demo/Star"},
    {"name":"BadOrder","sprite":"Demo/Star","order":"front"},
    {"name":"BadPos","pos":[1]}]})",
                                             "Test/Broken");
  ASSERT_TRUE(root);
  // The root is named after the last piece of the path.
  EXPECT_EQ(root->name(), "Broken");
  ASSERT_EQ(root->children().size(), 1u);
  eng::GameObject* good = root->FindChild("Good");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->GetComponent<eng::SpriteRenderer>()->sortingOrder, std::numeric_limits<int>::max());
  // Parts given as an object instead of an array make the whole rig fail, unlike a single bad
  // part.
  EXPECT_EQ(eng::Rig::FromJson(R"({"parts":{}})", "Test/NotARig"), nullptr);
}

class Particles : public test::RenderFixture {};

TEST_F(Particles, ABurstHidesItsObjectWhenItsLastParticleDies) {
  eng::GameObject* o = Make("Burst");
  auto* p = o->AddComponent<eng::ParticleSystem>();
  p->SetParams(eng::ParticleParams::FromJson(nlohmann::json::parse(R"({"burst":25,"lifetime":[0.2,0.5]})")));
  p->Play();
  EXPECT_EQ(p->particleCount(), 25);
  // With a burst and no rate there is nothing more to emit once Play has released the 25.
  EXPECT_FALSE(p->emitting);
  // 0.2 s is the shortest lifetime and 0.5 s the longest, so the object must stay active here: it
  // waits for the last particle, not the first.
  Steps(12);  // 0.2 s
  EXPECT_TRUE(o->activeSelf());
  Draw();
  Steps(20);  // past 0.5 s
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(o->activeSelf());
  o->SetActive(true);  // can be fired again
  p->Play();
  EXPECT_EQ(p->particleCount(), 25);
}

TEST_F(Particles, TheEmissionSwitchStartsAndStopsTheStream) {
  auto* p = Make("Stream")->AddComponent<eng::ParticleSystem>();
  // A lifetime of 10 s and room for 1000 mean that none dies or is held back during the test, so
  // the count shows emission alone: 60 per second for 0.5 s makes 30.
  p->SetParams(eng::ParticleParams::FromJson(nlohmann::json::parse(R"({"rate":60,"lifetime":10,"max":1000})")));
  p->Play();
  EXPECT_TRUE(p->emitting);
  Steps(30);
  EXPECT_NEAR(p->particleCount(), 30, 1);
  p->emitting = false;
  Steps(30);
  // Switching off stops new particles but leaves the living ones, so the count stays near 30
  // instead of reaching 60 or dropping to 0.
  EXPECT_NEAR(p->particleCount(), 30, 1);
  EXPECT_TRUE(p->gameObject().activeSelf());  // a stream is not a burst: it stays
}

TEST_F(Particles, ParametersComeFromDataAndBadFieldsKeepDefaults) {
  // The burst has the wrong type and falls back to 0 without spoiling its neighbours, the unknown
  // key is ignored, and a colour of three numbers gets alpha 1.
  auto params = eng::ParticleParams::FromJson(nlohmann::json::parse(
      R"({"rate":5,"burst":"many","size":[0.1,0.2],"color":[1,0,0],"gravity":[0,-9],"nonsense":1})"));
  EXPECT_FLOAT_EQ(params.rate, 5);
  EXPECT_EQ(params.burst, 0);
  EXPECT_FLOAT_EQ(params.size.max, 0.2f);
  EXPECT_EQ(params.color, (eng::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(params.gravity.y, -9);
  auto demo = eng::ParticleParams::Load("Demo/Sparks");
  EXPECT_EQ(demo.sprite, "Demo/Sparkle");
}

// Counts are held between 0 and 10000 and fractions are cut, so 12.5 becomes 12. 4294967297 is
// 2^32 + 1 and would turn into 1 if cut to 32 bits before the clamp; the expected 10000 rules that
// out. A wrong type or text that is not JSON leaves the defaults, 200 and 0.
TEST_F(Particles, CountsOutOfRangeAreClampedAndATextThatIsNotJsonGivesDefaults) {
  struct Case {
    const char* json;
    int max, burst;
  };
  for (const Case& c :
       {Case{R"({"max":1e10,"burst":-1e300})", 10000, 0}, Case{R"({"max":4294967297,"burst":12.5})", 10000, 12},
        Case{R"({"max":-4294967297,"burst":1e300})", 0, 10000}, Case{R"({"max":"lots","burst":[3]})", 200, 0},
        Case{"{ not json", 200, 0}}) {
    auto p = eng::ParticleParams::FromText(c.json, "Test/Counts");
    EXPECT_EQ(p.max, c.max) << c.json;
    EXPECT_EQ(p.burst, c.burst) << c.json;
  }
}

}  // namespace
