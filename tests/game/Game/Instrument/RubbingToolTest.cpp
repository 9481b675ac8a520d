// What the rubbing tools do with their effects and sounds while pressed,
// rubbed over a problem and released, and the voice each says on its turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/Game/Instrument/A_RubbingInstrument.h"
#include "game/Game/Instrument/C_Drel.h"
#include "game/Game/Instrument/C_Lazer.h"
#include "game/Game/Instrument/C_PolishingTool.h"
#include "game/Game/Instrument/C_Sander.h"
#include "game/Game/Instrument/C_Smell.h"
#include "game/Game/Instrument/C_Toothbrush.h"
#include "game/Game/Instrument/C_WhiteningMachine.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/TreatmentFixture.h"

namespace {

using test::TreatmentFixture;

// Presses, rubs and releases the rubbing tools and checks what runs meanwhile: particles,
// animator, moving parts and the looped sound. Loop sounds are read from the event trace as
// "play:N" and "stop:N", so their order and number can be compared. Most tests start one tool with
// one problem, then use PressAway for a press that touches no problem or RubFor for contact. Both
// leave the finger down, and the test lifts it to see what the release stops. The parameterised
// suites at the end repeat one check over several tools, for the emitter and for the voice at the
// start of a turn.
class RubbingToolTest : public TreatmentFixture {
 protected:
  void StartWith(const char* tool, const char* problem) {
    Start({{tool}}, {{problem}});
    // Drops what the start of the treatment logged, so that the loop checks see only the test's
    // own presses.
    ClearEvents();
  }
  // Rubs over the first problem of the lowest id that has one.
  void RubFor(C_Instrument& tool, float seconds) {
    Pick(tool);
    C_Problem* p = nullptr;
    // Skips ids that have no problem. With seven empty ids in front, as in the polishing test, the
    // search ends at id 7.
    for (size_t id = 0; !p && id < problems.size(); ++id) p = ProblemAt<C_Problem>(id);
    ASSERT_NE(p, nullptr);
    // The time is cut down to whole frames. The position is read again in every frame, so the tip
    // follows a problem that moves.
    for (int f = 0; f < static_cast<int>(seconds / kDt); ++f) AimTip(tool, p->transform().position());
  }
  // Holds the tool at a point away from the problem, to tell what a press alone starts from what
  // contact starts.
  void PressAway(C_Instrument& tool, float seconds) {
    Pick(tool);
    AimTip(tool, {0.9f, 0.9f, 0});
    Hold(seconds);
  }
};

TEST_F(RubbingToolTest, ToothbrushBobsAndHumsOnlyOverTheProblem) {
  StartWith("C_Toothbrush", "C_ToothbrushProblem");
  auto* brush = ToolAt<C_Toothbrush>(0);
  PressAway(*brush, 0.2f);
  EXPECT_FLOAT_EQ(brush->mt_brush->localPosition().y, 0.0f);
  EXPECT_FALSE(brush->mp_particle->emitting);
  // 0.25 s of contact puts the phase near 0.35, where the head stands clearly off its rest height.
  RubFor(*brush, 0.25f);
  // 1.4 bobs per second: the phase is 1.4 x contact time, the head at the curve's value.
  EXPECT_NEAR(brush->m_time, 1.4f * 0.25f, 2 * 1.4f * kDt);
  // Uses the brush's own m_time instead of the computed 0.35, so being a frame early or late does
  // not matter and the tolerance can be tiny.
  EXPECT_NEAR(brush->mt_brush->localPosition().y, brush->ac_work.Evaluate(brush->m_time), 1e-6f);
  EXPECT_GT(brush->mt_brush->localPosition().y, 0.05f);
  EXPECT_TRUE(brush->mp_particle->emitting);
  EXPECT_GT(brush->mp_particle->particleCount(), 0) << "bubbles fly";
  auto ops = LoopOps();
  // Only looks for the play among the operations, since the earlier press away from the problem
  // may have logged some too.
  EXPECT_NE(std::find(ops.begin(), ops.end(), "play:1"), ops.end());
  Up();
  EXPECT_FLOAT_EQ(brush->mt_brush->localPosition().y, 0.0f);
  EXPECT_FALSE(brush->mp_particle->emitting);
  EXPECT_EQ(LoopOps().back(), "stop:1");
}

TEST_F(RubbingToolTest, LaserReleasedOverItsProblemStopsItsLoop) {
  StartWith("C_Lazer", "C_WhiteningMachineProblem");
  auto* lamp = ToolAt<C_Lazer>(0);
  EXPECT_FALSE(lamp->mg_lazer->activeSelf());
  RubFor(*lamp, 0.3f);
  EXPECT_TRUE(lamp->mg_lazer->activeSelf());
  auto ops = LoopOps();
  EXPECT_NE(std::find(ops.begin(), ops.end(), "play:3"), ops.end());
  // The tip is still on the problem here, so the release itself has to stop the loop, not the loss
  // of contact.
  Up();
  EXPECT_FALSE(lamp->mg_lazer->activeSelf());
  EXPECT_EQ(LoopOps().back(), "stop:3");
}

TEST_F(RubbingToolTest, WhiteningLampShinesForTheWholePress) {
  StartWith("C_WhiteningMachine", "C_WhiteningMachineProblem");
  auto* lamp = ToolAt<C_WhiteningMachine>(0);
  PressAway(*lamp, 0.3f);
  EXPECT_TRUE(lamp->mg_lazer->activeSelf());
  // Exactly one play although the tip touches no problem: this lamp follows the press, while
  // C_Lazer is checked under contact.
  EXPECT_EQ(LoopOps(), std::vector<std::string>{"play:3"});
  Up();
  EXPECT_FALSE(lamp->mg_lazer->activeSelf());
  EXPECT_EQ(LoopOps().back(), "stop:3");
}

TEST_F(RubbingToolTest, PolishingToolPressedAndReleasedAwayStartsNoLoop) {
  // The polishing tool serves problem 7: give it that turn.
  std::vector<std::vector<nlohmann::json>> ids(7);
  // Ids 0 to 6 are empty, so this entry lands at index 7.
  ids.push_back({"C_PolishingToolProblem"});
  Start({{"C_PolishingTool"}}, ids);
  JumpToTurn(7);
  // Clears what both the start and the jump to turn 7 logged, since the next check wants an empty
  // list.
  ClearEvents();
  auto* polish = ToolAt<C_PolishingTool>(0);
  PressAway(*polish, 0.5f);
  Up();
  Run(0.5f);
  // Not even a stop may appear, because nothing was playing.
  EXPECT_TRUE(LoopOps().empty());
  RubFor(*polish, 0.3f);
  Up();
  // The contact lasts many frames, yet the list holds one play and one stop. A tool that sent its
  // state in every frame would fail here.
  EXPECT_EQ(LoopOps(), (std::vector<std::string>{"play:5", "stop:5"})) << "switched on change only";
}

TEST_F(RubbingToolTest, SanderAnimatesWhilePressedAndGrindsOverTheProblem) {
  StartWith("C_Sander", "C_SanderProblem");
  auto* sander = ToolAt<C_Sander>(0);
  ASSERT_NE(sander->ma_anim, nullptr);
  // Without a loaded controller the check of the "Work" state below would mean nothing, so the
  // test ends here.
  ASSERT_TRUE(sander->ma_anim->controller()) << "the rig's animator controller loads";
  EXPECT_FALSE(sander->ma_anim->enabled);
  PressAway(*sander, 0.2f);
  EXPECT_TRUE(sander->ma_anim->enabled);
  EXPECT_EQ(sander->ma_anim->state(), "Work");
  EXPECT_FALSE(sander->mp_particle->emitting);
  // Away from the problem the sander may log nothing or a stop. What must not come last is a play.
  EXPECT_TRUE(LoopOps().empty() || LoopOps().back() == "stop:8");
  RubFor(*sander, 0.2f);
  EXPECT_TRUE(sander->mp_particle->emitting);
  EXPECT_EQ(LoopOps().back(), "play:8");
  Up();
  EXPECT_FALSE(sander->ma_anim->enabled);
  EXPECT_EQ(LoopOps().back(), "stop:8");
}

TEST_F(RubbingToolTest, FreshenerCapDipsWhileSpraying) {
  StartWith("C_Smell", "C_SmellProblem");
  auto* smell = ToolAt<C_Smell>(0);
  // The cap's rest height before any press, to which the release has to bring it back.
  EXPECT_FLOAT_EQ(smell->mt_smellUp->localPosition().y, C_Smell::kUpOff);
  RubFor(*smell, 0.2f);
  EXPECT_FLOAT_EQ(smell->mt_smellUp->localPosition().y, C_Smell::kUpOn);
  EXPECT_FLOAT_EQ(smell->mt_smellUp->localPosition().z, C_Smell::kUpZ);
  Up();
  EXPECT_FLOAT_EQ(smell->mt_smellUp->localPosition().y, C_Smell::kUpOff);
  EXPECT_EQ(LoopOps().back(), "stop:6");
}

TEST_F(RubbingToolTest, TheCloudDriftsAwayFromATipHeldStill) {
  StartWith("C_Smell", "C_SmellProblem");
  auto* smell = ToolAt<C_Smell>(0);
  auto* cloud = ProblemAt<C_Problem>(0);
  eng::Vec3 start = cloud->transform().position();
  Pick(*smell);
  // Aims once at the starting point and then only holds, unlike RubFor, which would follow the
  // cloud.
  AimTip(*smell, start);
  Hold(12.0f);  // the cloud wanders off while the tip stays where it was
  eng::Vec3 now = cloud->transform().position();
  // Adds the shifts in x and y, so a drift in either direction counts and opposite signs cannot
  // cancel out.
  EXPECT_GT(std::abs(now.x - start.x) + std::abs(now.y - start.y), 1e-3f);
  Up();
}

TEST_F(RubbingToolTest, AToolOutOfTurnWorksNothing) {
  // Both tools lie on the same plate, but the turn is with problem id 0, the toothbrush's. The
  // drill's own problem has id 1.
  Start({{"C_Toothbrush", "C_Drel"}}, {{"C_ToothbrushProblem"}, {"C_SanderProblem"}});
  auto* drill = ToolAt<C_Drel>(1);
  auto* tartar = ProblemAt<C_Problem>(1);
  ClearEvents();
  Pick(*drill);
  for (int f = 0; f < 60; ++f) AimTip(*drill, tartar->transform().position());
  Up();
  EXPECT_FALSE(drill->mp_particle->emitting);
  EXPECT_TRUE(Events("solved").empty());
  // A stop is harmless and an empty list passes as well. Any "play:2" would show that the drill
  // had worked out of turn.
  for (const std::string& op : LoopOps()) EXPECT_EQ(op, "stop:2") << "the effect never switched on";
}

struct EmitterCase {
  const char* tool;
  const char* problem;
};

// GoogleTest finds this by argument type and prints the tool's name instead of the raw bytes of
// the struct.
void PrintTo(const EmitterCase& c, std::ostream* os) { *os << c.tool; }

class ToolEmitterTest : public RubbingToolTest, public ::testing::WithParamInterface<EmitterCase> {};

// Whatever sits between a tool and the base tool, its release reaches the
// emitter: tools without particles in the game's data get one here, as the
// data could give them.
TEST_P(ToolEmitterTest, TheEmitterRunsOverTheProblemAndStopsOnRelease) {
  StartWith(GetParam().tool, GetParam().problem);
  // ToolAt returns the general instrument type. The cast gives null for a tool that is not a
  // rubbing one, and the test then stops before using it.
  auto* tool = dynamic_cast<A_RubbingInstrument*>(ToolAt<C_Instrument>(0));
  ASSERT_NE(tool, nullptr);
  // Added only where the tool has none, so an emitter of its own is the one tested.
  if (!tool->mp_particle) tool->mp_particle = tool->gameObject().AddComponent<eng::ParticleSystem>();
  RubFor(*tool, 0.3f);
  EXPECT_TRUE(tool->mp_particle->emitting);
  Up();
  EXPECT_FALSE(tool->mp_particle->emitting);
}

// A tool and its problem need not share a name: the drill works on C_SanderProblem and the laser
// on C_WhiteningMachineProblem.
INSTANTIATE_TEST_SUITE_P(
    Members, ToolEmitterTest,
    ::testing::Values(EmitterCase{"C_Toothbrush", "C_ToothbrushProblem"}, EmitterCase{"C_Sander", "C_SanderProblem"},
                      EmitterCase{"C_Drel", "C_SanderProblem"}, EmitterCase{"C_Zond", "C_ZondProblem"},
                      EmitterCase{"C_Smell", "C_SmellProblem"}, EmitterCase{"C_Lazer", "C_WhiteningMachineProblem"},
                      EmitterCase{"C_Candy", "C_CandyProblem"}));

// The set holds the voice ids accepted for the tool. One of them has to be said, not all.
struct VoiceCase {
  const char* tool;
  std::set<int> voices;
};

void PrintTo(const VoiceCase& c, std::ostream* os) { *os << c.tool; }

class ToolVoiceTest : public TreatmentFixture, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(ToolVoiceTest, SpeaksItsLineWhenItsTurnStarts) {
  // The same problem serves for all tools, as only the start of the turn matters. The events are
  // not cleared, because the voice is logged during this very call.
  Start({{GetParam().tool}}, {{"C_ToothbrushProblem"}});
  std::vector<int> said;
  // The defaults keep an event without these keys from throwing. A voice without an id is stored
  // as -1, which none of the sets contains.
  for (const auto& e : Events("sound"))
    if (e.value("ch", "") == "voice" && e.value("op", "") == "play") said.push_back(e.value("id", -1));
  // Exactly one line may be spoken. Stopping here also keeps said[0] from reading an empty vector.
  ASSERT_EQ(said.size(), 1u);
  EXPECT_TRUE(GetParam().voices.count(said[0])) << said[0];
}

// C_Candy and C_Gel have two possible lines, and either is accepted.
INSTANTIATE_TEST_SUITE_P(Members, ToolVoiceTest,
                         ::testing::Values(VoiceCase{"C_Toothbrush", {14}}, VoiceCase{"C_Drel", {20}},
                                           VoiceCase{"C_Zond", {29}}, VoiceCase{"C_PolishingTool", {25}},
                                           VoiceCase{"C_Smell", {28}}, VoiceCase{"C_Lazer", {23}},
                                           VoiceCase{"C_Candy", {17, 18}}, VoiceCase{"C_Gel", {21, 22}}));

}  // namespace
