// Syringe, forceps, new tooth and tweezers played through the touch path.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Instrument/C_Forceps.h"
#include "game/Game/Instrument/C_NewZub.h"
#include "game/Game/Instrument/C_Pincet.h"
#include "game/Game/Instrument/C_Syringe.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Problem/C_ForcepcProblem.h"
#include "game/Game/Problem/C_NewZubProblem.h"
#include "game/Game/Problem/C_PinceteProblem.h"
#include "game/Game/Problem/C_SyringeProblem.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/TreatmentFixture.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Game/Zub/C_ZubController.h"

namespace {

// Plays the extraction tools through simulated touches on a built treatment and checks tools,
// problems, effects and progress. BuildChain lays out the whole sequence, and Inject and Pull
// carry a test past its first two turns. The turns depend on each other: the forceps problem takes
// the tooth the syringe marker chose, and the new tooth's outline later refers to that same C_Zub.
// A test that needs a later tool therefore has to finish the earlier ones first and wait for the
// next step to come in.
class ExtractionTest : public test::TreatmentFixture {
 protected:
  // Numb, pull, (three tools in between), new tooth: the new tooth serves problem id 5.
  void BuildChain() {
    // The position in the second list is the problem id. C_NewZubProblem stands sixth, so it gets
    // id 5, the value the new tooth's m_idProblem is checked against. Removing one of the tweezers
    // steps would shift it.
    Build({{"C_Syringe"}, {"C_Forceps"}, {"C_Pincet"}, {"C_Pincet"}, {"C_Pincet"}, {"C_NewZub"}},
          {{"C_SyringeProblem"},
           {"C_ForcepcProblem"},
           {"C_PinceteProblem"},
           {"C_PinceteProblem"},
           {"C_PinceteProblem"},
           {"C_NewZubProblem"}});
    Start();
  }
  // Holds the needle on the marker for the given time in one press. The dose adds up across calls,
  // so a test can split it, as with 0.6 s and then 0.5 s.
  void Inject(float seconds) {
    auto* syringe = Tool<C_Syringe>();
    Pick(*syringe);
    HoldTip(*syringe, Where(Problem<C_SyringeProblem>()), seconds);
    // A completed dose ends the drag by itself, so the finger is lifted only if the press is still
    // going on.
    if (FingerDown() && !InputLocked()) Up();
  }
  // Grips the marked tooth with the forceps and waits for the pull to end (finger kept down).
  void Pull() {
    // Needs a finished injection. It returns with the finger down and the tooth in the forceps, so
    // the caller can drag straight to the tray.
    auto* forceps = Tool<C_Forceps>();
    Run(2.6f);  // the syringe glides home, the next step comes in
    Pick(*forceps);
    // Slightly more than the 1 s of contact the grip needs. The 2.6 s run that follows outlasts
    // the pull of about 2.4 s.
    HoldTip(*forceps, Where(Problem<C_ForcepcProblem>()), 1.1f);
    Run(2.6f);
  }
};

TEST_F(ExtractionTest, SyringeDoseAddsUpOverPresses) {
  BuildChain();
  auto* marker = Problem<C_SyringeProblem>();
  auto* syringe = Tool<C_Syringe>();
  ASSERT_NE(marker->c_zub, nullptr);
  EXPECT_TRUE(marker->gameObject().activeSelf()) << "shown when its turn starts";
  Inject(0.6f);
  EXPECT_FALSE(marker->m_done);
  EXPECT_NEAR(syringe->m_time, 0.6f, 0.03f) << "an interrupted injection keeps its progress";
  EXPECT_EQ(Effects(20), 1) << "the needle touching the marker";
  Run(0.5f);
  // 0.6 s from the first press plus 0.5 s here makes 1.1 s, past the dose of one second. Neither
  // press would be enough alone.
  Inject(0.5f);
  EXPECT_TRUE(marker->m_done);
  EXPECT_FALSE(marker->gameObject().activeSelf());
  // The needle left the marker between the presses, so touching it again plays the effect a second
  // time.
  EXPECT_EQ(Effects(20), 2);
  EXPECT_EQ(ProgressSteps(), 1);
  EXPECT_FALSE(InputLocked()) << "the syringe ends the drag and unlocks at once";
  // The first press is ended by the test and the second by the syringe, and both must leave a
  // matching up in the trace.
  EXPECT_EQ(Count("tool", "op", "down"), Count("tool", "op", "up"));
  Run(0.4f);
  EXPECT_FLOAT_EQ(syringe->m_time, 0.0f) << "the dose restarts after the return";
  EXPECT_TRUE(syringe->m_done);
}

// The parameter is an index into the fixture's teeth.
class MarkerPlaceTest : public ExtractionTest, public ::testing::WithParamInterface<int> {};

TEST_P(MarkerPlaceTest, MarkerSitsAboveUpperTeethAndBelowLowerOnes) {
  int tooth = GetParam();
  // Has to come before BuildChain, because the marker picks its tooth from this list. With a
  // single entry the pick is certain.
  teethController->c_zub = {teeth[static_cast<size_t>(tooth)]};  // the only free tooth
  BuildChain();
  auto* marker = Problem<C_SyringeProblem>();
  ASSERT_EQ(marker->c_zub, teeth[static_cast<size_t>(tooth)]);
  // The side changes between index 5 and 6: tooth 5 expects 0.1 and tooth 6 expects -0.1, while x
  // is the same for both.
  EXPECT_FLOAT_EQ(marker->transform().localPosition().y, tooth <= 5 ? 0.1f : -0.1f);
  EXPECT_FLOAT_EQ(marker->transform().localPosition().x, -0.1f);
}

// 5 and 6 sit on either side of the change of sign, 0 and 11 further out.
INSTANTIATE_TEST_SUITE_P(Teeth, MarkerPlaceTest, ::testing::Values(0, 5, 6, 11));

TEST_F(ExtractionTest, ForcepsGripOnlyAfterASummedSecondAndPullTheTooth) {
  BuildChain();
  Inject(1.1f);
  auto* tooth = Problem<C_ForcepcProblem>();
  auto* forceps = Tool<C_Forceps>();
  EXPECT_EQ(tooth->c_zub, Problem<C_SyringeProblem>()->c_zub) << "the marker's tooth is pulled";
  EXPECT_EQ(tooth->c_zub->ms_sr->color.r, 0.7f) << "greyed";
  Run(2.6f);
  Pick(*forceps);
  HoldTip(*forceps, Where(tooth), 0.6f);
  // If these 0.5 s counted, the total would already be 1.1 s and the forceps would have gripped.
  HoldTip(*forceps, eng::Vec2{1.5f, 0.8f}, 0.5f);  // off the tooth: the time is kept
  EXPECT_EQ(forceps->c_problem, nullptr);
  HoldTip(*forceps, Where(tooth), 0.3f);
  EXPECT_EQ(forceps->c_problem, nullptr);
  // Contact so far is 0.6 + 0.3 = 0.9 s, just short of the limit. This hold brings it to 1.1 s, so
  // the grip falls within it.
  HoldTip(*forceps, Where(tooth), 0.2f);
  ASSERT_EQ(forceps->c_problem, tooth) << "gripped once the time on the tooth passes 1 s";
  EXPECT_TRUE(forceps->m_work);
  EXPECT_EQ(Effects(21), 1);
  eng::Vec3 frozen = forceps->transform().position();
  // Aims at another point on purpose: during the pull the tool must ignore the finger that still
  // drags it.
  HoldTip(*forceps, eng::Vec2{1.0f, 0.5f}, 1.0f);
  EXPECT_EQ(forceps->transform().position(), frozen) << "the forceps stay put while pulling";
  Run(1.5f);
  EXPECT_FALSE(forceps->m_work) << "the pull lasts about 2.4 s";
  EXPECT_FLOAT_EQ(problem_fx::ToothTrans(*tooth->c_zub).localPosition().z, 0.2f);
  EXPECT_TRUE(tray->gameObject().activeSelf()) << "the tray comes for the tooth";
  // Over the tray for more than 0.3 s drops the tooth there.
  Run(0.5f);
  // 0.25 s stays under the 0.3 s limit, and the next 0.1 s takes the total to 0.35 s.
  HoldTip(*forceps, TrayPoint(), 0.25f);
  EXPECT_FALSE(tooth->m_done);
  HoldTip(*forceps, TrayPoint(), 0.1f);
  EXPECT_TRUE(tooth->m_done);
  EXPECT_EQ(problem_fx::ToothTrans(*tooth->c_zub).parent(), &tray->transform());
  Up();
  Run(0.6f);
  // One step comes from the injection and one from the tooth.
  EXPECT_EQ(ProgressSteps(), 2) << "the settled tooth adds its step, even though the step has ended";
  EXPECT_TRUE(forceps->m_done);
}

TEST_F(ExtractionTest, ReleaseDuringThePullFinishesItAndReturnsHoldingTheTooth) {
  BuildChain();
  Inject(1.1f);
  auto* forceps = Tool<C_Forceps>();
  auto* tooth = Problem<C_ForcepcProblem>();
  Run(2.6f);
  Pick(*forceps);
  HoldTip(*forceps, Where(tooth), 1.1f);
  Run(0.8f);  // rocking
  // Counted before the release, so that the difference below covers only what the release and the
  // end of the pull play.
  int putDown = Effects(14);
  Up();
  EXPECT_TRUE(InputLocked()) << "nothing else is touched while the pull ends";
  EXPECT_TRUE(forceps->m_work);
  // Covers what is left of the pull, roughly 1.6 s, and the glide home.
  Run(2.0f);
  EXPECT_EQ(Effects(14), putDown + 2) << "the release's effect and the pull's end";
  EXPECT_FALSE(InputLocked());
  EXPECT_EQ(forceps->c_problem, tooth) << "still holding the tooth";
  EXPECT_FALSE(forceps->m_done);
  EXPECT_NEAR(forceps->transform().localPosition().x, forceps->m_startPos.x, 1e-4f);
  // The next press brings the tray; dropping the tooth ends the problem.
  tray->gameObject().SetActive(false);
  Pick(*forceps);
  // The tray was hidden right before the press, so only the press can have brought it back.
  EXPECT_TRUE(tray->gameObject().activeSelf());
  Run(0.5f);
  HoldTip(*forceps, TrayPoint(), 0.4f);
  EXPECT_TRUE(tooth->m_done);
}

TEST_F(ExtractionTest, NewToothFillsTheGapOnlyWhenDroppedOnItsOutline) {
  BuildChain();
  Inject(1.1f);
  Pull();
  Run(0.6f);
  // No new Pick: Pull left the finger down with the tooth gripped.
  HoldTip(*Tool<C_Forceps>(), TrayPoint(), 0.4f);
  ASSERT_TRUE(Problem<C_ForcepcProblem>()->m_done);
  Up();
  Run(3.0f);
  for (int i = 0; i < 3; ++i) {  // three tweezers turns in between
    // The chain has one tweezers tool and one object per step, so the same index finds both.
    auto* tweezers = Tool<C_Pincet>(i);
    Pick(*tweezers);
    HoldTip(*tweezers, Where(Problem<C_PinceteProblem>(i)), 0.05f);
    Run(0.6f);
    HoldTip(*tweezers, TrayPoint(), 0.4f);
    Up();
    ASSERT_TRUE(Problem<C_PinceteProblem>(i)->m_done) << i;
    Run(3.0f);
  }
  auto* newTooth = Tool<C_NewZub>();
  auto* outline = Problem<C_NewZubProblem>();
  C_Zub* pulled = outline->c_zub;
  ASSERT_EQ(pulled, Problem<C_ForcepcProblem>()->c_zub);
  ASSERT_TRUE(newTooth->gameObject().activeInHierarchy());
  EXPECT_EQ(newTooth->m_idProblem, 5);
  EXPECT_EQ(newTooth->ms_sr->sprite, pulled->ms_sr->sprite) << "it looks like the pulled tooth";
  const std::string& tooth = pulled->ms_sr->sprite->name();
  // Keeps the part of the sprite name after the last slash: "A/B/Tooth" gives "Tooth". Without a
  // slash, rfind returns npos, and npos + 1 wraps to 0, which keeps the whole name.
  EXPECT_EQ(outline->ms_sr->sprite->name(), "Game/Problems/C_NewZubProblem/" + tooth.substr(tooth.rfind('/') + 1))
      << "the outline of the pulled tooth's kind";
  // Released elsewhere: back to the plate, the outline invisible again.
  Pick(*newTooth);
  // The outline can be hit only while the new tooth is held: the press switches its collider on
  // and a miss switches it off again.
  EXPECT_TRUE(outline->mc_collider->enabled);
  AimTip(*newTooth, eng::Vec2{1.2f, 0.8f});
  Up();
  EXPECT_FALSE(outline->m_done);
  EXPECT_FALSE(outline->mc_collider->enabled);
  EXPECT_FLOAT_EQ(outline->ms_sr->color.a, 0.0f);
  Run(0.4f);
  Pick(*newTooth);
  AimTip(*newTooth, Where(outline));
  // The release itself solves the problem, with no holding time as over the tray.
  Up();
  EXPECT_TRUE(outline->m_done);
  EXPECT_FALSE(newTooth->gameObject().activeSelf()) << "the new tooth leaves the hand";
  EXPECT_EQ(problem_fx::ToothTrans(*pulled).parent(), pulled->mt_parentStart) << "the tooth is back in place";
  // The grey of 0.7 set for the extraction is gone.
  EXPECT_EQ(pulled->ms_sr->color.r, 1.0f);
}

TEST_F(ExtractionTest, TweezersGripOnFirstContactAndDropAfterThreeTenths) {
  // Both objects share one problem id, so a single pair of tweezers has to serve them in one turn.
  Build({{"C_Pincet"}}, {{"C_PinceteProblem", "C_PinceteProblem"}});
  Start();
  auto* tweezers = Tool<C_Pincet>();
  auto* first = Problem<C_PinceteProblem>(0);
  auto* second = Problem<C_PinceteProblem>(1);
  EXPECT_NE(Where(first).x, Where(second).x) << "each object takes its own place";
  Pick(*tweezers);
  AimTip(*tweezers, Where(first));
  ASSERT_EQ(tweezers->mt_problem, &first->transform()) << "gripped on the first frame";
  EXPECT_EQ(Effects(21), 1);
  EXPECT_TRUE(tray->gameObject().activeSelf());
  // Passing over the second object while holding the first must not swap or add a grip.
  AimTip(*tweezers, Where(second));
  EXPECT_EQ(tweezers->mt_problem, &first->transform()) << "one object at a time";
  Run(0.5f);
  HoldTip(*tweezers, TrayPoint(), 0.25f);
  EXPECT_FALSE(first->m_done);
  HoldTip(*tweezers, TrayPoint(), 0.1f);
  EXPECT_TRUE(first->m_done);
  EXPECT_EQ(tweezers->mt_problem, nullptr);
  EXPECT_EQ(first->transform().parent(), &tray->transform());
  EXPECT_EQ(Effects(21), 2);
  // A release while holding keeps the object; the next press brings the tray back.
  AimTip(*tweezers, Where(second));
  Up();
  Run(0.6f);
  EXPECT_EQ(tweezers->mt_problem, &second->transform());
  Pick(*tweezers);
  Run(0.5f);
  HoldTip(*tweezers, TrayPoint(), 0.4f);
  EXPECT_TRUE(second->m_done);
  Up();
  Run(0.6f);
  // Each of the two dropped objects adds its own step.
  EXPECT_EQ(ProgressSteps(), 2);
  EXPECT_TRUE(tweezers->m_done);
}

}  // namespace
