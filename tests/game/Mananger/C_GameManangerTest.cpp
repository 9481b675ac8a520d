/*
 * Drives the switch between the waiting room (level 0) and the treatment (level 1) against the
 * recording SDK double, and checks the outcome in the trace and in the scene's state. A switch
 * closes the old level and locks input, fades to black, asks the SDK for an interstitial, opens
 * the new level behind the black screen, and uncovers it. The manager starts up inside BuildScene,
 * so flags that affect start-up must be set before that call. The double's hold flags keep an
 * answer back until the test gives it, which makes the state in between visible.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/C_Character.h"
#include "game/ChoiseCharacter/C_MG_ChoiseCharacter.h"
#include "game/Game/C_MG_Game.h"
#include "game/GameFixture.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Fader.h"
#include "game/UI/C_Button.h"
#include "game/UI/C_UI.h"

namespace {

using StartUpTest = test::GameFixture;
using LevelSwitchTest = test::GameFixture;

// Position of `call` in the double's call list; -1 when absent.
int IndexOf(const std::vector<std::string>& calls, const std::string& call) {
  // The first match wins, so the order checks compare first occurrences even when a call is
  // repeated later.
  for (size_t i = 0; i < calls.size(); ++i)
    if (calls[i] == call) return static_cast<int>(i);
  return -1;
}

TEST_F(StartUpTest, FirstLevelOpensBehindTheSdkFaderWithoutFadeOrInterstitial) {
  // Must be set before BuildScene, because start-up already meets the SDK fader there.
  sdk.holdFader = true;
  BuildScene();
  // Presence is checked first: an absent call gives -1, which would satisfy the less-than check
  // that follows.
  EXPECT_GE(IndexOf(sdk.calls, "TambroFirebase.Init"), 0);
  EXPECT_LT(IndexOf(sdk.calls, "TambroFirebase.Init"), IndexOf(sdk.calls, "IsTambro"));
  EXPECT_LT(IndexOf(sdk.calls, "IsTambro"), IndexOf(sdk.calls, "StartingFrom50"));
  ASSERT_EQ(Events("level").size(), 1u);
  EXPECT_EQ(Events("level")[0].value("open", -1), 0);
  EXPECT_TRUE(waitingRoom->gameObject().activeSelf());
  EXPECT_FALSE(treatment->gameObject().activeSelf());

  ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady(); }));
  // Two more seconds with the room ready give a banner or interstitial that ignores the fader time
  // to show up.
  Seconds(2);
  EXPECT_EQ(sdk.Count("BannerShow"), 0) << "the banner waits for the SDK fader";
  EXPECT_EQ(sdk.Count("InterstitialShow"), 0);
  // At start-up the SDK's fader covers the screen, so the game's own must neither run nor leave a
  // trace line.
  EXPECT_TRUE(Events("fade").empty());
  EXPECT_FALSE(fader->gameObject().activeSelf());

  sdk.FinishFader();
  // No frame is stepped after FinishFader, so the banner has to come from its callback.
  EXPECT_EQ(sdk.Count("BannerShow"), 1);
  // Still one: the end of the fader must not run start-up a second time.
  EXPECT_EQ(sdk.Count("StartingFrom50"), 1);
}

TEST_F(StartUpTest, SdkCreatedFramesLaterStartsTheGameThen) {
  // With the SDK not yet created, BuildScene asks for it but the game may not go further.
  sdk.created = false;
  BuildScene();
  Seconds(1);
  EXPECT_EQ(sdk.Count("IsTambro"), 1);
  EXPECT_EQ(sdk.Count("StartingFrom50"), 0);
  EXPECT_TRUE(Events("level").empty());
  EXPECT_TRUE(Events("patients").empty());
  // Input stays locked while the game waits, since no room is open to take a touch.
  EXPECT_FALSE(InputUnlocked());
  sdk.Create();
  // The level opens within Create itself; no frame passes in between.
  ASSERT_EQ(Events("level").size(), 1u);
  EXPECT_EQ(Events("level")[0].value("open", -1), 0);
  EXPECT_TRUE(RunUntil([&] { return WaitingRoomReady(); }));
  // The game waits to be told and does not ask again, so the count stays at 1 after the late
  // start.
  EXPECT_EQ(sdk.Count("IsTambro"), 1);
}

// Trace time of a line in seconds; the tests use differences between two lines as durations.
float TimeOf(const nlohmann::json& line) { return line["t"].get<float>(); }

TEST_F(LevelSwitchTest, SdkAnsweringAtOnceStillShowsTheFullFadeOutAndIn) {
  OpenWaitingRoom();
  // Drops the start-up lines, so the first level line below is the close of this switch.
  ClearTrace();
  manager->f_ChoiseGame(1);
  EXPECT_FALSE(InputUnlocked());
  ASSERT_EQ(Events("level").size(), 1u);
  // The close line is written within f_ChoiseGame, so its time marks the start of the switch.
  float start = TimeOf(Events("level")[0]);
  EXPECT_EQ(Events("level")[0].value("close", -1), 0);

  ASSERT_TRUE(RunUntil([&] { return TreatmentReady(); }));
  auto fades = Events("fade");
  ASSERT_EQ(fades.size(), 2u);
  EXPECT_EQ(fades[0]["state"], "black");
  EXPECT_EQ(fades[1]["state"], "clear");
  // 1 s for the old level, 1 s to black, 1 s to clear.
  EXPECT_NEAR(TimeOf(fades[0]) - start, 2.0f, 0.05f);
  // Uncovering starts from the step that passed 1 and hides on the frame after reaching 0.
  EXPECT_NEAR(TimeOf(fades[1]) - TimeOf(fades[0]), 1.0f, 4.0f / 60.0f);
  // An answer given at once must not lead to a second question while the screen is black.
  EXPECT_EQ(sdk.Count("InterstitialShow"), 1);
  auto levels = Events("level");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[1].value("open", -1), 1);
  EXPECT_FLOAT_EQ(TimeOf(levels[1]), TimeOf(fades[0])) << "the new level opens behind the black screen";
  auto logs = Events("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["text"], "----------- Inter -----------");
  // Input stayed locked from the switch until the treatment's opening ended.
  int unlocks = 0;
  // Lines without a locked field are passed over; only a real unlock counts.
  for (auto& l : Events("input"))
    if (l.contains("locked") && !l["locked"].get<bool>()) ++unlocks;
  // A second unlock would mean that the child could touch something in the middle of the switch.
  EXPECT_EQ(unlocks, 1);
}

TEST_F(LevelSwitchTest, SdkAnsweringFramesLaterHoldsBlackAndAsksOnce) {
  OpenWaitingRoom();
  sdk.holdInterstitial = true;
  manager->f_ChoiseGame(1);
  // The question comes after about 2 s (1 s for the old level, 1 s to black), so 3 s leaves a
  // margin.
  ASSERT_TRUE(RunUntil([&] { return sdk.Count("InterstitialShow") == 1; }, 3));
  Seconds(3);
  EXPECT_EQ(sdk.Count("InterstitialShow"), 1) << "held black asks the SDK once";
  EXPECT_TRUE(fader->gameObject().activeSelf());
  // Fully opaque: the fade must not start uncovering while the answer is outstanding.
  EXPECT_FLOAT_EQ(fader->m_spRen->color.a, 1.0f);
  EXPECT_FALSE(treatment->gameObject().activeSelf());
  // The waiting room's object may still be active here; what must not happen is that its opening
  // runs again.
  EXPECT_FALSE(waitingRoom->gameObject().activeSelf() && waitingRoom->IsRoutineRunning("IEActiv"));
  EXPECT_FALSE(InputUnlocked());
  for (C_Button* b : ui->c_button) EXPECT_FALSE(b->gameObject().activeSelf()) << "buttons are hidden at black";

  // This answer means that no interstitial was shown. The treatment opens inside the call, before
  // another frame.
  sdk.CloseInterstitial(EAdUnitStatus::_NOT_USED);
  EXPECT_TRUE(treatment->gameObject().activeSelf());
  float clear = Elapsed([&] { return !fader->gameObject().activeSelf(); }, 3);
  // The uncovering takes its full second from the answer on, however long black was held; the
  // tolerance is four frames.
  EXPECT_NEAR(clear, 1.0f, 4.0f / 60.0f);
  EXPECT_TRUE(RunUntil([&] { return TreatmentReady(); }));
}

TEST_F(LevelSwitchTest, ShownInterstitialFreezesTheFadeAndPausesMusic) {
  OpenWaitingRoom();
  sdk.holdInterstitial = true;
  // Together with the hold this is an interstitial that is really on screen, unlike the unanswered
  // question of the test before.
  sdk.showInterstitial = true;
  manager->f_ChoiseGame(1);
  ASSERT_TRUE(RunUntil([&] { return sdk.Count("InterstitialShow") == 1; }, 3));
  EXPECT_FALSE(fader->enabled);
  // The disabled fader gets no updates, so its step must be the same after a second of frames.
  float step = fader->m_step;
  Seconds(1);
  EXPECT_FLOAT_EQ(fader->m_step, step);

  ClearTrace();
  sdk.CloseInterstitial();
  EXPECT_TRUE(fader->enabled);
  // The pause ends with the waiting room's music (no clip was set), then the new level plays its own.
  auto plays = Sounds("music", "play");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].value("id", -1), 0);
  // The treatment picks one of pieces 1 to 4, so only the range is checked.
  EXPECT_GE(plays[1].value("id", -1), 1);
  EXPECT_LE(plays[1].value("id", -1), 4);
  EXPECT_TRUE(RunUntil([&] { return TreatmentReady(); }));
}

TEST_F(LevelSwitchTest, EveryLevelInitIsSafeToRepeat) {
  OpenWaitingRoom();
  // Two calls in a row, the first on an open room: the second finds everything closed and must
  // change nothing.
  manager->f_InitLevel();
  manager->f_InitLevel();
  EXPECT_FALSE(waitingRoom->gameObject().activeSelf());
  EXPECT_FALSE(treatment->gameObject().activeSelf());
  // Level 0 was the open level before, and choosing it again must still run a whole switch.
  manager->f_ChoiseGame(0);
  EXPECT_TRUE(RunUntil([&] { return WaitingRoomReady() && !fader->gameObject().activeSelf(); }));
  // Four patients as after a normal opening, so the repeated init leaves neither extra nor missing
  // ones.
  EXPECT_EQ(ShownPatients().size(), 4u);
}

}  // namespace

namespace {

using VisitTest = test::GameFixture;

// A compact name for the trace lines that mark a visit's course.
std::string Mark(const nlohmann::json& l) {
  // Lines that do not belong to the course give an empty string, which the caller leaves out. A
  // level line holds either open or close, so {"ev":"level","open":1} becomes "open 1".
  std::string ev = l.value("ev", "");
  if (ev == "level") return l.contains("open") ? "open " + l["open"].dump() : "close " + l["close"].dump();
  if (ev == "fade") return "fade " + l["state"].get<std::string>();
  if (ev == "sdk" && l.value("call", "") == "InterstitialShow") return "interstitial";
  if (ev == "patient" || ev == "scenario" || ev == "done") return ev;
  if (ev == "turn") return "turn " + l["problem"].dump();
  return "";
}

TEST_F(VisitTest, FromTheTapThroughTheTreatmentBackToTheWaitingRoom) {
  OpenWaitingRoom();
  ClearTrace();
  // The visit starts with a real touch, not a call to the manager, so the patient line comes
  // before the close of level 0.
  Tap(XY(ShownPatients()[0]->transform().position()));
  ASSERT_TRUE(RunUntil([&] { return TreatmentReady(); }, 15));
  // Three turns, because the default scenario has two tools in step 0 and one in step 1.
  for (int turn = 0; turn < 3; ++turn) {
    // The next tool's turn must have begun before it is solved; on pass 0 this waits for one turn
    // line, on pass 2 for three.
    ASSERT_TRUE(RunUntil([&] { return int(Events("turn").size()) == turn + 1; }, 6));
    SolveCurrentTurn();
  }
  // Four level lines make a round trip: close 0, open 1, close 1, open 0.
  ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady() && Events("level").size() == 4; }, 15));
  // The room can be ready before the screen is clear, and the last expected mark is written only
  // when the fader is done.
  ASSERT_TRUE(RunUntil([&] { return !fader->gameObject().activeSelf(); }, 2));
  std::vector<std::string> marks;
  for (auto& l : trace)
    if (std::string m = Mark(l); !m.empty()) marks.push_back(m);
  // The order is the point: "turn 0" precedes "fade clear" because the first turn begins while the
  // screen is still being uncovered, and "done" precedes "close 1".
  EXPECT_EQ(marks, (std::vector<std::string>{"patient", "close 0", "fade black", "interstitial", "open 1", "scenario",
                                             "turn 0", "fade clear", "turn 1", "turn 2", "done", "close 1",
                                             "fade black", "interstitial", "open 0", "fade clear"}));
}

}  // namespace
