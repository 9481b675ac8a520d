/*
 * Runs the treatment room from the patient's arrival to the return to the waiting room and checks
 * the order and timing of its sequences. Entering raises the chair, opens the mouth and brings in
 * the plate; finishing plays this back, shows the balloons and switches the level. Tests measure
 * the time between visible changes and read sounds and turns from the trace, which they clear
 * before the part they judge. Another group presses back while a sequence is still pending and
 * expects nothing of it to go on. The last group damages the scene data and expects logged errors
 * with the game still running.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Character/C_Eyes.h"
#include "game/Game/C_Chair.h"
#include "game/Game/C_MG_Game.h"
#include "game/Game/C_Particle.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Instrument/C_PlateInstrument.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Game/Zub/C_ZubController.h"
#include "game/GameFixture.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Fader.h"
#include "game/UI/C_Button.h"
#include "game/UI/C_UI.h"

namespace {

class TreatmentRoomTest : public test::GameFixture {
 protected:
  // Local heights are compared, so the values are those of the chair's own motion: -0.5 when
  // lowered and -0.3 at work.
  float ChairY() const { return chair->mt_trans->localPosition().y; }
  float TableY() const { return chair->mt_table->localPosition().y; }
  // Looks for any sound on the "other" channel with an id from lo up to but not including hi, so
  // (17, 20) accepts 17, 18 and 19. It suits effects of which one out of several is played.
  bool EffectPlayed(int lo, int hi) const {
    for (auto& l : Events("sound"))
      if (l["ch"] == "other" && l.value("id", -1) >= lo && l.value("id", -1) < hi) return true;
    return false;
  }
};

TEST_F(TreatmentRoomTest, PlateArrivesAfterTheChairRoseAndTheMouthOpened) {
  OpenWaitingRoom();
  figureController->f_ChoiseCharacter(E_Character::Camel);
  manager->f_ChoiseGame(1);
  ASSERT_TRUE(RunUntil([&] { return treatment->gameObject().activeSelf(); }, 5));
  // The scenario's problems are placed at once, while the screen is still clearing.
  EXPECT_EQ(Events("scenario").size(), 1u);
  EXPECT_TRUE(fader->gameObject().activeSelf());
  EXPECT_TRUE(Problems(Scenario(), 0)[0]->gameObject().activeSelf());
  C_CharacterGame* camel = figures[1];
  EXPECT_TRUE(camel->gameObject().activeSelf());
  EXPECT_FALSE(figures[0]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(ChairY(), -0.5f);
  EXPECT_FLOAT_EQ(camel->transform().localPosition().y, -0.1f) << "mouth closed";

  ClearTrace();
  // 2 s, then 0.8 s before the chair moves.
  float rise = Elapsed([&] { return ChairY() > -0.5f; }, 5);
  EXPECT_NEAR(rise, 2.8f, 2.5f / 60.0f);
  EXPECT_EQ(Sounds("other", "play").at(0).value("id", -1), 7);
  // 1 / m_speed = 0.5 s up, 1 s more, then the mouth opens and the plate slides in with the bar.
  float slide = Elapsed([&] { return plate->gameObject().activeSelf(); }, 5);
  // The two times are added because the second measurement starts where the first stopped: 2.8 +
  // 0.5 + 1.0 = 4.3 s from the cleared trace to the plate. The margin of 3.5 frames covers the
  // rounding of each stage to whole frames.
  EXPECT_NEAR(rise + slide, 2.8f + 0.5f + 1.0f, 3.5f / 60.0f);
  EXPECT_FLOAT_EQ(ChairY(), -0.3f);
  EXPECT_FLOAT_EQ(TableY(), -0.4f);
  EXPECT_FLOAT_EQ(chair->mt_trans->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(camel->transform().localPosition().y, 0.0f) << "mouth open";
  EXPECT_TRUE(EffectPlayed(4, 7));
  EXPECT_TRUE(bar->gameObject().activeSelf());
  EXPECT_TRUE(ui->c_button[2]->gameObject().activeSelf());
  EXPECT_TRUE(InputUnlocked());
}

TEST_F(TreatmentRoomTest, FinishingClosesTheMouthLowersTheChairAndReturnsAfterTheBalloons) {
  OpenTreatment(E_Character::Horse);
  ClearTrace();
  // Ends the treatment directly, without solving any turn. Everything checked before the next wait
  // must have happened within this call, as no step runs in between.
  treatment->f_DoneWork();
  EXPECT_EQ(Events("done").size(), 1u);
  EXPECT_FALSE(InputUnlocked());
  EXPECT_FLOAT_EQ(figures[2]->transform().localPosition().y, -0.1f) << "the mouth closes at once";
  EXPECT_TRUE(EffectPlayed(17, 20));
  auto voices = Sounds("voice", "play");
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_GE(voices[0].value("id", -1), 11);
  EXPECT_LE(voices[0].value("id", -1), 13);
  Seconds(0.5f);
  EXPECT_FALSE(ui->c_button[2]->gameObject().activeSelf()) << "back popped out";

  float t = Elapsed([&] { return particle->mg_ballon->activeSelf(); }, 5);
  // Half a second has already passed in the button check, so it is added back: the balloons are
  // due 0.8 + 0.5 = 1.3 s after the end of work.
  EXPECT_NEAR(0.5f + t, 0.8f + 0.5f, 3.5f / 60.0f);
  EXPECT_FLOAT_EQ(ChairY(), -0.5f);
  EXPECT_FLOAT_EQ(TableY(), -0.6f);
  float back = Elapsed([&] { return !Events("level").empty(); }, 5);
  EXPECT_NEAR(back, 2.0f, 2.5f / 60.0f);
  EXPECT_EQ(Events("level")[0].value("close", -1), 1);
  EXPECT_TRUE(RunUntil([&] { return WaitingRoomReady() && !fader->gameObject().activeSelf(); }));
  EXPECT_FALSE(particle->mg_ballon->activeSelf()) << "reset by the level switch";
}

TEST_F(TreatmentRoomTest, SparkWhileAllSparksAreBusyOnlySounds) {
  OpenTreatment();
  ClearTrace();
  // The first two calls take both sparks. The trace is cleared before the third, so the single
  // sound expected afterwards belongs to the call that found no free spark.
  particle->f_SetClik(0.5f, 0.25f);
  particle->f_SetClik(-0.5f, 0.25f);
  EXPECT_TRUE(particle->mg_clik[0]->activeSelf());
  EXPECT_FLOAT_EQ(particle->mg_clik[0]->transform().position().x, 0.5f);
  EXPECT_FLOAT_EQ(particle->mg_clik[0]->transform().position().z, -4.0f);
  EXPECT_FLOAT_EQ(particle->mg_clik[1]->transform().position().x, -0.5f);
  ClearTrace();
  particle->f_SetClik(1.0f, 0.0f);
  EXPECT_FLOAT_EQ(particle->mg_clik[0]->transform().position().x, 0.5f) << "no spark moved";
  EXPECT_FLOAT_EQ(particle->mg_clik[1]->transform().position().x, -0.5f);
  auto effects = Events("sound");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].value("id", -1), 11);
}

TEST_F(TreatmentRoomTest, PupilsFollowTheHeldToolAndStopAtTheRim) {
  OpenTreatment();
  test::TestTool* tool = CurrentTool();
  // The tool is picked up only once the bar has settled; before that its position may still change
  // under the finger.
  ASSERT_TRUE(RunUntil([&] { return BarSettled(); }, 3));
  Down(XY(tool->transform().position()));
  Step();
  // The finger stays far up and to the right, so the pupils are pushed against their limit and
  // checked on each frame on the way there.
  for (int i = 0; i < 60; ++i) {
    Move({1.6f, 0.9f});
    Step();
    for (C_Eyes* eye : figures[0]->c_eyes) {
      eng::Vec3 p = eye->transform().localPosition();
      ASSERT_LE(std::fabs(p.x), 0.04f + 1e-6f);
      ASSERT_LE(std::fabs(p.y), 0.04f + 1e-6f);
      ASSERT_FLOAT_EQ(p.z, 0.0f);
    }
  }
  // Both axes reach 0.04 together, so the limit holds for each axis by itself. A round limit of
  // 0.04 would stop a diagonal look at about 0.028 on each.
  EXPECT_NEAR(figures[0]->c_eyes[0]->transform().localPosition().x, 0.04f, 1e-5f);
  EXPECT_NEAR(figures[0]->c_eyes[0]->transform().localPosition().y, 0.04f, 1e-5f);
  Up({1.6f, 0.9f});
  Step();
  EXPECT_FLOAT_EQ(figures[0]->c_eyes[1]->transform().localPosition().x, 0.0f);
}

// The back button pressed while the treatment still has something to do
// behind it: nothing of the treatment goes on during the fade.
enum class LeaveAt { kLastStepsPause, kLastToolGlidingHome, kPauseBetweenSteps };

// Turns the moment into the suffix of the test's name. The array is indexed by the enum's value,
// so both must keep the same order, and a new moment needs a name here.
std::string MomentName(const ::testing::TestParamInfo<LeaveAt>& moment) {
  static const char* const names[] = {"LastStepsPause", "LastToolGlidingHome", "PauseBetweenSteps"};
  return names[static_cast<int>(moment.param)];
}

class LeaveTreatmentTest : public TreatmentRoomTest, public ::testing::WithParamInterface<LeaveAt> {};

TEST_P(LeaveTreatmentTest, BackStopsTheTreatmentsSequences) {
  OpenTreatment();
  // The scenario: step 0 with two tools, step 1 with one; three turns.
  int solve = GetParam() == LeaveAt::kPauseBetweenSteps ? 2 : 3;
  // Solves two turns to stop in the pause after step 0, or three to finish step 1 as well. Each
  // pass first waits for its own turn event, so a tool is not used before its turn has begun.
  for (int turn = 0; turn < solve; ++turn) {
    ASSERT_TRUE(RunUntil([&] { return static_cast<int>(Events("turn").size()) == turn + 1; }, 6));
    // For this moment the last turn is done by hand: the tool is dragged to its problem and the
    // loop is left as soon as IEReturn runs, while the tool is still on its way home.
    if (turn == 2 && GetParam() == LeaveAt::kLastToolGlidingHome) {
      test::TestTool* tool = CurrentTool();
      ASSERT_TRUE(RunUntil([&] { return BarSettled() && tool->gameObject().activeInHierarchy(); }, 5));
      DragTool(tool, XY(Problems(Scenario(), tool->m_idProblem)[0]->transform().position()));
      ASSERT_TRUE(tool->IsRoutineRunning("IEReturn"));
      break;
    }
    SolveCurrentTurn();
  }
  if (GetParam() != LeaveAt::kLastToolGlidingHome) {
    ASSERT_TRUE(instruments->IsRoutineRunning("IENextStep")) << "in the pause after a step";
    // During the pause m_step still names the step just finished: 1 after the last step, 0 between
    // the two.
    ASSERT_EQ(instruments->m_step, GetParam() == LeaveAt::kLastStepsPause ? 1 : 0);
  }
  float workY = ChairY();

  // Cleared right before back is pressed, so a turn, ending or cheer found later must have come
  // from a sequence that outlived the press.
  ClearTrace();
  Tap(XY(ui->c_button[2]->transform().position()));
  Seconds(0.3f);  // the button's press animation, then its click
  ASSERT_EQ(Events("level").size(), 1u) << "back pressed";
  bool chairStayed = true;
  ASSERT_TRUE(RunUntil([&] {
    // The chair is compared only while the treatment is active. The check covers the fade, when it
    // is still on screen, and not what happens to it after the room is closed.
    if (treatment->gameObject().activeSelf()) chairStayed = chairStayed && ChairY() == workY;
    return WaitingRoomReady() && !fader->gameObject().activeSelf();
  }));
  EXPECT_TRUE(Events("done").empty()) << "no ending";
  EXPECT_FALSE(EffectPlayed(17, 20)) << "no cheer";
  // Not every voice is wrong here, because the waiting room may greet on its return. Only the
  // thanks, 11 to 13, and the test tool's own line are ruled out.
  for (const auto& v : Sounds("voice", "play")) {
    int id = v.value("id", -1);
    EXPECT_FALSE(id >= 11 && id <= 13) << "the patient's thanks: voice " << id;
    EXPECT_NE(id, test::TestTool::kVoice) << "the next tool's turn";
  }
  EXPECT_TRUE(chairStayed) << "the chair did not go down";
  EXPECT_TRUE(Events("turn").empty()) << "no turn after back";
  EXPECT_FALSE(particle->mg_ballon->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Moments, LeaveTreatmentTest,
                         ::testing::Values(LeaveAt::kLastStepsPause, LeaveAt::kLastToolGlidingHome,
                                           LeaveAt::kPauseBetweenSteps),
                         MomentName);

}  // namespace

namespace {

using BadSceneDataTest = test::GameFixture;

TEST_F(BadSceneDataTest, APatientWithoutATreatmentFigureIsLoggedAndTheTreatmentStillRuns) {
  OpenWaitingRoom();
  // The missing figure has to be named in the first logged error, and the three turns must still
  // be solvable through to the done event.
  SwitchToTreatment(E_Character::Walrus);  // the scene has figures for the first eight only
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.lines()[0].find("Walrus"), std::string::npos) << errors.lines()[0];
  ASSERT_TRUE(RunUntil([&] { return TreatmentReady(); }));
  for (int turn = 0; turn < 3; ++turn) {
    ASSERT_TRUE(RunUntil([&] { return int(Events("turn").size()) == turn + 1; }, 6));
    SolveCurrentTurn();
  }
  EXPECT_TRUE(RunUntil([&] { return !Events("done").empty(); }, 4));
}

TEST_F(BadSceneDataTest, MissingClipsAndBanksAreLoggedAndSkipped) {
  OpenWaitingRoom();
  // Sound is stopped first so that the closing checks show that none of the failed requests
  // started a source.
  sound->f_StopSound();
  errors.clear();
  sound->ma_otherClip.resize(3);
  sound->f_Other(12);
  sound->f_Loop(40, true);
  sound->s_voice.resize(1);
  sdk.language = 30;
  sound->UpdateChange();
  sound->f_SetVoice(3);
  // The three broken requests are effect 12 with only three clips left, loop 40, and a voice in
  // language 30 with a single bank left. Together they must log exactly three lines.
  EXPECT_EQ(errors.lines().size(), 3u);
  EXPECT_FALSE(sound->ma_loop->isPlaying());
  EXPECT_FALSE(sound->ma_voice->isPlaying());
}

TEST_F(BadSceneDataTest, AShortTeethLayoutIsLoggedAndLeavesTheTeethAlone) {
  OpenWaitingRoom();
  errors.clear();
  // Rhino's layout is cut to two positions, so the one for tooth 3 no longer exists. Reading it
  // without a length check would run past the vector's end; the tooth must instead stay where it
  // was, with one line logged for the whole layout and not one per tooth.
  teeth->s_zubInfo[4].m_posZub.resize(2);
  eng::Vec3 before = teeth->c_zub[3]->mt_trans->localPosition();
  teeth->f_SetCharacter(E_Character::Rhino);
  ASSERT_EQ(errors.lines().size(), 1u);
  EXPECT_EQ(teeth->c_zub[3]->mt_trans->localPosition(), before);
}

}  // namespace
