/*
 * Plays whole treatments through touches and simulated time, and checks the order in which tools,
 * steps and scenarios take their turns, along with the plate and tray that carry them. The fixture
 * opens a treatment, solves the current turn and runs frames until a condition holds; results are
 * read both from the live objects and from the event trace. The trace keeps growing until
 * ClearTrace, so a test that counts events clears it first or allows for the earlier ones. A turn
 * may be solved once its "turn" event has appeared, which is why the tests wait for the event
 * count to rise before they solve again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Game/C_MG_Game.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Instrument/C_PlateInstrument.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/GameFixture.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Other/C_Fader.h"

namespace {

class ToolSequenceTest : public test::GameFixture {
 protected:
  // Pairs of step index and problem id, in the order the turns began. The id keeps counting across
  // steps, so the first turn of a second step can read {1, 2}.
  std::vector<std::pair<int, int>> Turns() const {
    std::vector<std::pair<int, int>> out;
    for (auto& l : Events("turn")) out.push_back({l["step"].get<int>(), l["problem"].get<int>()});
    return out;
  }
  int ToolLines(const char* op) const {
    int n = 0;
    for (auto& l : Events("tool")) n += l["op"] == op ? 1 : 0;
    return n;
  }
  // A voice line without an id comes out as -1, so it still counts towards the size of the list.
  std::vector<int> Voices() const {
    std::vector<int> out;
    for (auto& l : Sounds("voice", "play")) out.push_back(l.value("id", -1));
    return out;
  }
  eng::Vec3 SlotOf(test::TestTool* t) const { return t->m_startPos; }
  // Also true for a tool that has not begun to glide back, so ask it after a release.
  bool Returned(test::TestTool* t) const { return !t->IsRoutineRunning("IEReturn"); }
};

TEST_F(ToolSequenceTest, ToolsAreNumberedAcrossStepsAndTurnsFollowTheScenario) {
  OpenTreatment();
  int k = Scenario();
  // The first step has two tools and the second step one, so ids 0 and 1 belong to step 0 and id 2
  // to step 1.
  EXPECT_EQ(Tool(k, 0, 0)->m_idProblem, 0);
  EXPECT_EQ(Tool(k, 0, 1)->m_idProblem, 1);
  EXPECT_EQ(Tool(k, 1, 0)->m_idProblem, 2);
  EXPECT_EQ(Turns(), (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(Tool(k, 0, 0)->voices, 1) << "the tool says its line when its turn starts";
  // Both tools of the step lie on their slots; the next step's are hidden.
  EXPECT_TRUE(Tool(k, 0, 1)->gameObject().activeSelf());
  EXPECT_FALSE(Tool(k, 1, 0)->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(SlotOf(Tool(k, 0, 1)).x, -0.3f);
  EXPECT_FLOAT_EQ(SlotOf(Tool(k, 0, 1)).z, -1.0f);

  SolveCurrentTurn();
  ASSERT_TRUE(RunUntil([&] { return Turns().size() == 2; }, 2));
  EXPECT_EQ(Turns()[1], std::make_pair(0, 1));
  EXPECT_TRUE(Tool(k, 0, 0)->m_done);
  EXPECT_FALSE(Tool(k, 0, 0)->mc_collider->enabled);
  EXPECT_TRUE(Tool(k, 0, 0)->gameObject().activeSelf()) << "a done tool stays on the plate until the step ends";
  EXPECT_EQ(Tool(k, 0, 1)->voices, 1);
  // Tool 1 was laid out at the first turn and again at the second, which makes two. Tool 0 was
  // already done at the second turn, so it stays at one.
  EXPECT_EQ(Tool(k, 0, 1)->activations, 2) << "every turn of the step puts the tools not done on their slots";
  EXPECT_EQ(Tool(k, 0, 0)->activations, 1);
}

TEST_F(ToolSequenceTest, WrongToolSolvesNothingAndGlidesBack) {
  OpenTreatment();
  int k = Scenario();
  test::TestTool* wrong = Tool(k, 0, 1);
  test::TestProblem* target = Problems(k, 0)[0];
  ASSERT_TRUE(RunUntil([&] { return BarSettled(); }, 3));
  eng::Vec3 slot = wrong->transform().localPosition();
  // The tool is dropped right on a problem that belongs to another tool's turn, so missing the
  // target cannot explain why nothing is solved.
  DragTool(wrong, XY(target->transform().position()));
  EXPECT_EQ(wrong->rayHits, 0);
  EXPECT_EQ(target->works, 0);
  ASSERT_TRUE(RunUntil([&] { return Returned(wrong); }, 1));
  EXPECT_FALSE(wrong->m_done);
  EXPECT_TRUE(wrong->mc_collider->enabled);
  EXPECT_FLOAT_EQ(wrong->transform().localPosition().x, slot.x);
  EXPECT_FLOAT_EQ(wrong->transform().localPosition().y, slot.y);
  EXPECT_FLOAT_EQ(wrong->transform().localPosition().z, -1.0f);
  EXPECT_TRUE(wrong->IsRoutineRunning("IEJele"));
  EXPECT_EQ(Turns().size(), 1u);
}

TEST_F(ToolSequenceTest, ReleasedAwayFromItsProblemsTheRightToolStaysNotDone) {
  OpenTreatment();
  test::TestTool* tool = CurrentTool();
  ASSERT_TRUE(RunUntil([&] { return BarSettled(); }, 3));
  DragTool(tool, {1.2f, 0.8f});
  ASSERT_TRUE(RunUntil([&] { return Returned(tool); }, 1));
  EXPECT_FALSE(tool->m_done);
  EXPECT_TRUE(tool->IsRoutineRunning("IEJele"));
  // IEJele is the wobble that runs after the tool lands; 0.4 s is enough for it to finish and
  // leave the scale at m_startScale.
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(tool->transform().localScale().x, tool->m_startScale) << "the wobble ends at the plate scale";
  EXPECT_FLOAT_EQ(tool->transform().localScale().y, tool->m_startScale);
}

TEST_F(ToolSequenceTest, DoneToolIgnoresTouches) {
  OpenTreatment();
  int k = Scenario();
  SolveCurrentTurn();
  ASSERT_TRUE(RunUntil([&] { return Tool(k, 0, 0)->m_done; }, 2));
  // Solving the turn put a "down" line for this same tool into the trace; clearing it lets the
  // counts below start at zero.
  ClearTrace();
  test::TestTool* done = Tool(k, 0, 0);
  Tap(XY(done->transform().position()));
  EXPECT_EQ(ToolLines("down"), 0);
  DragTool(done, {0, 0.5f});
  EXPECT_EQ(ToolLines("down"), 0);
  EXPECT_TRUE(done->m_done);
}

TEST_F(ToolSequenceTest, StepCompleteSendsThePlateAwayAndBringsTheNextStepTwoSecondsLater) {
  OpenTreatment();
  int k = Scenario();
  SolveCurrentTurn();
  ASSERT_TRUE(RunUntil([&] { return Turns().size() == 2; }, 2));
  // The arriving plate uses the same IEActiv routine as the leaving one. Waiting for the arrival
  // to end means the routine seen after the last tool is done must be the departure.
  ASSERT_TRUE(RunUntil([&] { return !plate->IsRoutineRunning("IEActiv"); }, 2));
  ClearTrace();
  SolveCurrentTurn();
  test::TestTool* last = Tool(k, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return last->m_done; }, 2));
  EXPECT_TRUE(plate->IsRoutineRunning("IEActiv")) << "the plate leaves at once";
  EXPECT_EQ(Turns().size(), 0u);
  float hidden = Elapsed([&] { return !last->gameObject().activeSelf(); }, 4);
  // The tolerance is two and a half frames at 60 per second, about 0.042 s, since the condition is
  // checked frame by frame.
  EXPECT_NEAR(hidden, 2.0f, 2.5f / 60.0f);
  EXPECT_EQ(Turns(), (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(instruments->m_step, 1);
  EXPECT_TRUE(Tool(k, 1, 0)->gameObject().activeSelf());
  float in = Elapsed([&] { return !plate->IsRoutineRunning("IEActiv"); }, 3);
  EXPECT_NEAR(in, 1.0f, 2.5f / 60.0f);
  EXPECT_NEAR(plate->transform().localPosition().y, -0.6f, 1e-4f);
  // The arrival voice (4..6) belongs to the first step only.
  for (int v : Voices()) EXPECT_TRUE(v < 4 || v > 6) << v;
}

TEST_F(ToolSequenceTest, PlateArrivalVoiceOnTheFirstStep) {
  OpenWaitingRoom();
  figureController->f_ChoiseCharacter(E_Character::Bear);
  manager->f_ChoiseGame(1);
  ASSERT_TRUE(RunUntil([&] { return plate->gameObject().activeSelf(); }, 10));
  // Drops whatever was said on the way from the waiting room, so the single voice left was played
  // while the plate slid in.
  ClearTrace();
  ASSERT_TRUE(RunUntil([&] { return !plate->IsRoutineRunning("IEActiv"); }, 2));
  ASSERT_EQ(Voices().size(), 1u);
  EXPECT_GE(Voices()[0], 4);
  EXPECT_LE(Voices()[0], 6);
}

TEST_F(ToolSequenceTest, AStepIsCompleteOnlyWhenItsLastToolIsDone) {
  // One scenario with a step of three tools and then a step of one. It has to be set before the
  // treatment opens.
  scenarios = {{{{1}, {1}, {1}}, {{1}}}};
  OpenTreatment();
  for (int turn = 0; turn < 2; ++turn) {
    ASSERT_TRUE(RunUntil([&] { return int(Turns().size()) == turn + 1; }, 2));
    SolveCurrentTurn();
  }
  ASSERT_TRUE(RunUntil([&] { return Turns().size() == 3; }, 2));
  EXPECT_EQ(Turns().back(), std::make_pair(0, 2)) << "the turn stays in the step, on its last tool";
  EXPECT_EQ(instruments->m_step, 0);
  // Longer than the two seconds a step change takes, so a step that ended too early would have
  // hidden the plate or the tool by now.
  Seconds(2.5f);
  EXPECT_TRUE(plate->gameObject().activeSelf());
  EXPECT_TRUE(Tool(0, 0, 2)->gameObject().activeSelf());
  SolveCurrentTurn();
  ASSERT_TRUE(RunUntil([&] { return Turns().size() == 4; }, 4));
  EXPECT_EQ(Turns().back(), std::make_pair(1, 3));
}

TEST_F(ToolSequenceTest, LastStepDoneEndsTheTreatment) {
  OpenTreatment();
  for (int turn = 0; turn < 3; ++turn) {
    // The limit of 6 s leaves room for the step change before the third turn, where the plate
    // leaves and the next step comes in.
    ASSERT_TRUE(RunUntil([&] { return int(Turns().size()) == turn + 1; }, 6));
    SolveCurrentTurn();
  }
  ASSERT_TRUE(RunUntil([&] { return !Events("done").empty(); }, 4));
  auto solved = Events("solved");
  ASSERT_EQ(solved.size(), 4u);
  std::vector<int> ids;
  for (auto& l : solved) {
    ids.push_back(l["problem"].get<int>());
    EXPECT_EQ(l["class"], "TestProblem");
  }
  // Three turns give four solved lines, because the first tool has two problems and both carry its
  // id 0.
  EXPECT_EQ(ids, (std::vector<int>{0, 0, 1, 2}));
}

TEST_F(ToolSequenceTest, BackInTheMiddleOfATreatmentAndTheNextOneStartsClean) {
  OpenTreatment();
  int k = Scenario();
  SolveCurrentTurn();
  ASSERT_TRUE(RunUntil([&] { return Turns().size() == 2; }, 2));
  // The tray is opened by hand so that going back has something to close; the tray check below
  // would otherwise pass without testing it.
  instruments->f_ActivTarelka(true);
  manager->f_ChoiseGame(0);
  ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady() && !fader->gameObject().activeSelf(); }));
  for (auto& step : tools[k])
    for (test::TestTool* t : step) {
      EXPECT_FALSE(t->m_done);
      EXPECT_FALSE(t->gameObject().activeSelf());
    }
  EXPECT_FALSE(plate->gameObject().activeSelf());
  EXPECT_FALSE(tray->gameObject().activeSelf());
  EXPECT_EQ(instruments->m_step, 0);

  ClearTrace();
  SwitchToTreatment(E_Character::Bear);
  ASSERT_TRUE(RunUntil([&] { return TreatmentReady(); }));
  // The index is read again because each treatment moves on to another scenario, and the tools and
  // problems are looked up by it.
  int next = Scenario();
  EXPECT_EQ(Turns(), (std::vector<std::pair<int, int>>{{0, 0}}));
  for (auto& step : problems[next])
    for (test::TestProblem* p : step) EXPECT_FALSE(p->m_done);
  EXPECT_TRUE(Tool(next, 0, 0)->gameObject().activeSelf());
}

TEST_F(ToolSequenceTest, ScenariosRunInOrderFromAfterARandomOneAndWrap) {
  scenarios = {{{{1}}}, {{{1}}}, {{{1}}}};
  OpenWaitingRoom();
  // Read before the first visit, since a visit moves the index on before using it. Starting from
  // 2, the four visits use 0, 1, 2 and 0; the fourth is there to show the wrap.
  int first = instruments->m_idGroupInstrument;
  std::vector<int> used;
  for (int visit = 0; visit < 4; ++visit) {
    figureController->f_ChoiseCharacter(E_Character::Bear);
    manager->f_ChoiseGame(1);
    ASSERT_TRUE(RunUntil([&] { return TreatmentReady(); }));
    // The trace is not cleared between visits, so the last "scenario" line is the current one.
    used.push_back(Events("scenario").back()["id"].get<int>());
    manager->f_ChoiseGame(0);
    ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady() && !fader->gameObject().activeSelf(); }));
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(used[i], (first + 1 + i) % 3) << "visit " << i;
}

TEST_F(ToolSequenceTest, TraySlidesToTheLeftEdgeAndForgetsItsObjectsWhenAStepEnds) {
  OpenTreatment();
  // The left edge of a 16:9 view with a half height of 1, about -1.778. The hidden tray waits 0.5
  // further out, at about -2.278.
  const float left = -16.0f / 9.0f;
  EXPECT_FALSE(tray->gameObject().activeSelf());
  EXPECT_NEAR(tray->transform().position().x, left - 0.5f, 1e-4f);
  instruments->f_ActivTarelka(true);
  float t = Elapsed([&] { return !tray->IsRoutineRunning("IEActiv"); }, 2);
  EXPECT_NEAR(t, 0.5f, 2.5f / 60.0f);
  EXPECT_NEAR(tray->transform().position().x, left, 1e-4f);
  eng::GameObject* tooth = eng::GameObject::Create("Pulled");
  // f_SetObj both notes the object in l_usedObj and returns the transform to hang it on; the list
  // is what the step's end goes through to hide it.
  tooth->transform().SetParent(tray->f_SetObj(tooth), false);
  EXPECT_EQ(tooth->transform().parent(), &tray->transform());

  SolveCurrentTurn();
  ASSERT_TRUE(RunUntil([&] { return Turns().size() == 2; }, 2));
  // The step has a second tool, so one finished turn must leave the tray's objects visible.
  EXPECT_TRUE(tooth->activeSelf());
  SolveCurrentTurn();
  ASSERT_TRUE(RunUntil([&] { return tray->l_usedObj.empty(); }, 2));
  EXPECT_FALSE(tooth->activeSelf());

  instruments->f_ActivTarelka(false);
  ASSERT_TRUE(RunUntil([&] { return !tray->IsRoutineRunning("IEActiv"); }, 2));
  EXPECT_NEAR(tray->transform().position().x, left - 0.5f, 1e-4f);
  EXPECT_FALSE(tray->gameObject().activeSelf());
}

}  // namespace

namespace {

using ToolTouchTest = test::GameFixture;

TEST_F(ToolTouchTest, AHeldToolRidesAboveTheFingerInFrontOfEverything) {
  OpenTreatment();
  test::TestTool* tool = CurrentTool();
  // With this offset a finger at height 0.1 holds the tool at 0.4, while x follows the finger
  // exactly.
  tool->m_offsetMuve = 0.3f;
  // The tool hangs under the plate: while the plate slides it carries the tool along.
  ASSERT_TRUE(RunUntil([&] { return BarSettled() && !plate->IsRoutineRunning("IEActiv"); }, 3));
  ClearTrace();
  Down(XY(tool->transform().position()));
  Step();
  EXPECT_EQ(tool->transform().localScale(), (eng::Vec3{1, 1, 1})) << "picked up at full size";
  Move({0.4f, 0.1f});
  Step();
  EXPECT_NEAR(tool->transform().position().x, 0.4f, 1e-4f);
  EXPECT_NEAR(tool->transform().position().y, 0.4f, 1e-4f);
  EXPECT_FLOAT_EQ(tool->transform().position().z, -5.0f);
  Up({0.4f, 0.1f});
  Step();
  std::vector<int> effects;
  for (auto& l : Events("sound"))
    if (l["ch"] == "other") effects.push_back(l.value("id", -1));
  // Effect 13 belongs to the pick-up and 14 to the put-down; the trace was cleared before the
  // press, so nothing earlier is in the list.
  EXPECT_EQ(effects, (std::vector<int>{13, 14}));
  float back = Elapsed([&] { return !tool->IsRoutineRunning("IEReturn"); }, 1);
  EXPECT_NEAR(back, 0.25f, 2.5f / 60.0f);
  EXPECT_EQ(tool->transform().localPosition(), tool->m_startPos);
}

}  // namespace
