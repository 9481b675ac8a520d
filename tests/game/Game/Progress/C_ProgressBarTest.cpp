/*
 * Checks how the progress bar fills, praises, drains between turns, reminds an idle player and
 * reacts to a wrong tool. The counted value m_stepWork changes at once when work or a solve is
 * reported. The picture may lag: a solved share runs in through IEAddProgress and a turn change
 * drains the bar through IEWorkProgressActiv, so tests let time pass before they read Fill. Praise
 * and fill values come from the recorded trace, which tests clear after opening the treatment when
 * they count from there. A test with its own scenario sets it before OpenTreatment.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/C_Particle.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/Progress/C_ProgressIcon.h"
#include "game/GameFixture.h"

namespace {

class ProgressTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    scenarios = {{{{4}, {1}}}};  // the first tool's step-problem has four problems
  }
  // The mask hides more as its cutoff rises: a cutoff of 0.75 is a fill of 0.25.
  float Fill() const { return 1.0f - bar->ms_mask->alphaCutoff; }
  std::vector<float> Fills() const {
    std::vector<float> out;
    for (auto& l : Events("progress")) out.push_back(l["fill"].get<float>());
    return out;
  }
  std::vector<int> Praise() const {
    std::vector<int> out;
    for (auto& l : Sounds("voice", "play"))
      if (l.value("id", -1) >= 7 && l.value("id", -1) <= 10) out.push_back(l["f"].get<int>());
    return out;
  }
  // A solved problem reports itself to the bar.
  void Solve(test::TestProblem* p) { p->f_SetDone(); }
  // About -1.778, so the bar's expected m_xPos is 0.13 + 1.778 = 1.908.
  static constexpr float kLeft = -16.0f / 9.0f;
};

TEST_F(ProgressTest, FirstTurnIconAndShareComeWithTheSlideIn) {
  OpenWaitingRoom();
  SwitchToTreatment(E_Character::Bear);
  ASSERT_TRUE(RunUntil([&] { return bar->gameObject().activeSelf(); }, 10));
  EXPECT_NEAR(bar->m_xPos, 0.13f - kLeft, 1e-4f);
  EXPECT_FALSE(bar->c_icons->gameObject().activeSelf()) << "the first turn came while the bar was hidden";
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  float in = Elapsed([&] { return bar->c_icons->gameObject().activeSelf(); }, 2);
  // A third of a second is 20 frames; the tolerance allows two and a half frames either way.
  EXPECT_NEAR(in, 1.0f / 3.0f, 2.5f / 60.0f);
  // The slide ends 0.26 to the left of m_xPos, at about 1.648.
  EXPECT_NEAR(bar->transform().localPosition().x, bar->m_xPos - 0.26f, 1e-4f);
  EXPECT_EQ(bar->c_icons->ms_icon->sprite, icons[0]);
  // Drains from full to empty in about 0.33 s, then takes the share for the current step-problem.
  float drained = Elapsed([&] { return !bar->IsRoutineRunning("IEWorkProgressActiv"); }, 2);
  EXPECT_NEAR(drained, 1.0f / 3.0f, 2.5f / 60.0f);
  // Not an exact 0, since the last step of the drain may carry the cutoff past 1.
  EXPECT_LE(Fill(), 0.0f);
  // Four problems in the turn make a share of 1 / 4.
  EXPECT_FLOAT_EQ(bar->m_stepProblem, 0.25f);
  EXPECT_FLOAT_EQ(bar->m_stepWork, 0.0f);
}

TEST_F(ProgressTest, NSharesFillTheBarAndPraiseComesWithTheShareThatReachesOne) {
  OpenTreatment();
  ASSERT_TRUE(RunUntil([&] { return BarSettled(); }, 3));
  ClearTrace();
  const auto& four = Problems(0, 0);
  for (int i = 0; i < 3; ++i) {
    Solve(four[i]);
    // Long enough for the solved share to run in before the fill is read.
    Seconds(0.4f);
    EXPECT_NEAR(Fill(), 0.25f * float(i + 1), 1e-4f);
  }
  EXPECT_TRUE(Praise().empty());
  EXPECT_FALSE(particle->mg_clik[0]->activeSelf());
  Solve(four[3]);
  Seconds(0.4f);
  EXPECT_EQ(Praise().size(), 1u);
  EXPECT_TRUE(particle->mg_clik[0]->activeSelf()) << "a spark at the icon";
  EXPECT_NEAR(particle->mg_clik[0]->transform().position().x, bar->c_icons->transform().position().x, 1e-4f);
  // The turn is full: a repeated report, or more work, counts nothing and praises no more.
  bar->f_AddProgress(*four[3]);
  bar->f_SetNewCurve(*four[3], 0.5f);
  Seconds(0.4f);
  EXPECT_EQ(Praise().size(), 1u);
  EXPECT_FLOAT_EQ(bar->m_stepWork, 1.0f);
  // Four entries for four solves: the repeated report and the extra work above left no entry.
  EXPECT_EQ(Fills(), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(ProgressTest, FractionsAndSharesAddUpInOneFill) {
  OpenTreatment();
  ASSERT_TRUE(RunUntil([&] { return BarSettled(); }, 3));
  const auto& four = Problems(0, 0);
  bar->f_SetNewCurve(*four[0], 0.1f);
  EXPECT_NEAR(Fill(), 0.1f, 1e-5f);
  Solve(four[1]);
  Seconds(0.4f);
  EXPECT_NEAR(Fill(), 0.35f, 1e-5f);
  // The first problem's work is now 0.1 + 0.05 = 0.15, still under its share of 0.25, so all of it
  // counts: 0.35 + 0.05 = 0.4.
  bar->f_SetNewCurve(*four[0], 0.05f);
  EXPECT_NEAR(bar->m_stepWork, 0.4f, 1e-5f);
}

TEST_F(ProgressTest, WorkCountsUpToTheProblemsShareAndItsSolveAddsTheRest) {
  OpenTreatment();
  ASSERT_TRUE(RunUntil([&] { return BarSettled(); }, 3));
  ClearTrace();
  const auto& four = Problems(0, 0);
  bar->f_SetNewCurve(*four[0], 0.4f);  // more than its share of 0.25
  EXPECT_NEAR(bar->m_stepWork, 0.25f, 1e-6f);
  bar->f_SetNewCurve(*Problems(0, 1)[0], 0.3f);  // a problem of a later turn
  EXPECT_NEAR(bar->m_stepWork, 0.25f, 1e-6f);
  Solve(four[0]);
  EXPECT_NEAR(bar->m_stepWork, 0.25f, 1e-6f) << "its share was counted already";
  bar->f_SetNewCurve(*four[1], 0.1f);
  // The bar stands at 0.25 + 0.1 = 0.35 here, and the solve brings it to 0.5.
  Solve(four[1]);
  EXPECT_NEAR(bar->m_stepWork, 0.5f, 1e-6f) << "the solve adds the 0.15 its work had not counted";
  Solve(four[2]);
  Solve(four[3]);
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(bar->m_stepWork, 1.0f);
  EXPECT_EQ(Praise().size(), 1u) << "praise once, with the share that fills the turn";
}

TEST_F(ProgressTest, ATurnChangeInsideAStepLetsTheRunningShareEndWithItsPraise) {
  scenarios = {{{{1}, {1}}}};  // one step, two tools of one problem each
  OpenTreatment();
  ASSERT_TRUE(RunUntil([&] { return BarSettled(); }, 3));
  ClearTrace();
  SolveCurrentTurn();
  ASSERT_EQ(instruments->m_stepProblem, 1) << "the turn changed when the tool was back on its slot";
  ASSERT_TRUE(bar->IsRoutineRunning("IEAddProgress")) << "while the first turn's share still runs";
  EXPECT_EQ(bar->c_icons->ms_icon->sprite, icons[1]);
  EXPECT_TRUE(Praise().empty());
  // Sampled on each frame of the wait, because the drain follows the full bar and a reading taken
  // afterwards could miss the top.
  float peak = 0.0f;
  ASSERT_TRUE(RunUntil(
      [&] {
        peak = std::max(peak, Fill());
        return !bar->IsRoutineRunning("IEAddProgress");
      },
      1));
  EXPECT_EQ(Praise().size(), 1u);
  EXPECT_TRUE(particle->mg_clik[0]->activeSelf()) << "the full bar's spark";
  EXPECT_FLOAT_EQ(peak, 1.0f) << "the bar fills before it drains";
  float drained = Elapsed([&] { return BarSettled(); }, 2);
  EXPECT_NEAR(drained, 1.0f / 3.0f, 2.5f / 60.0f);
  EXPECT_LE(Fill(), 0.0f);
  // The second turn has a single problem, so its share is the whole bar.
  EXPECT_FLOAT_EQ(bar->m_stepProblem, 1.0f);
  SolveCurrentTurn();
  Seconds(0.5f);
  EXPECT_EQ(Praise().size(), 2u) << "the second turn fills and praises on its own";
  // Each turn records its own 1; the drain between them adds no entry.
  EXPECT_EQ(Fills(), (std::vector<float>{1.0f, 1.0f}));
}

TEST_F(ProgressTest, WorkAndSolvesDuringTheDrainBelongToTheNewTurn) {
  scenarios = {{{{1}, {2}}}};
  OpenTreatment();
  SolveCurrentTurn();
  ASSERT_EQ(instruments->m_stepProblem, 1);
  ASSERT_TRUE(bar->IsRoutineRunning("IEWorkProgressActiv"));
  const auto& two = Problems(0, 1);
  // With two problems the share is 0.5: 0.2 of work on one and the other's whole share make 0.7.
  bar->f_SetNewCurve(*two[0], 0.2f);
  Solve(two[1]);
  EXPECT_NEAR(bar->m_stepWork, 0.7f, 1e-6f) << "counted at once";
  // The last turn's share ends, then the bar drains steadily: the new share waits.
  ASSERT_TRUE(RunUntil([&] { return !bar->IsRoutineRunning("IEAddProgress"); }, 1));
  ASSERT_TRUE(bar->IsRoutineRunning("IEWorkProgressActiv"));
  // Compares each frame with the one before. The check is repeated after the step because on the
  // frame the drain ends the waiting 0.7 may already show, which is a rise.
  for (float last = Fill(); bar->IsRoutineRunning("IEWorkProgressActiv"); last = Fill()) {
    Seconds(kFrame);
    if (bar->IsRoutineRunning("IEWorkProgressActiv")) {
      EXPECT_LE(Fill(), last);
    }
  }
  Seconds(0.4f);
  EXPECT_NEAR(Fill(), 0.7f, 1e-5f) << "shown once the bar has drained";
}

TEST_F(ProgressTest, TurnChangeDrainsTheBarAndShowsTheNextIcon) {
  scenarios = {{{{1}, {2}}}};
  OpenTreatment();
  SolveCurrentTurn();
  ASSERT_TRUE(RunUntil([&] { return instruments->m_stepProblem == 1; }, 2));
  EXPECT_TRUE(bar->IsRoutineRunning("IEWorkProgressActiv"));
  EXPECT_EQ(bar->c_icons->ms_icon->sprite, icons[1]);
  ASSERT_TRUE(RunUntil([&] { return BarSettled(); }, 1));
  EXPECT_FLOAT_EQ(bar->m_stepWork, 0.0f);
  // The new turn's share, 1 / 2, is in place once the drain is over.
  EXPECT_FLOAT_EQ(bar->m_stepProblem, 0.5f);
}

TEST_F(ProgressTest, IdleReminderPulsesThreeTimesAndAPressRestartsTheIdleTime) {
  OpenTreatment();
  ASSERT_TRUE(RunUntil([&] { return BarSettled(); }, 3));
  float idle = Elapsed([&] { return bar->IsRoutineRunning("IEWait"); }, 8);
  EXPECT_NEAR(idle, 5.0f, 3.0f / 60.0f);
  // The peak scale has to be caught during the wait, as the bar is back at 1 when the pulses end.
  float maxScale = 0;
  float pulses = Elapsed(
      [&] {
        maxScale = std::max(maxScale, bar->transform().localScale().x);
        return !bar->IsRoutineRunning("IEWait");
      },
      3);
  // Three pulses of half a second each.
  EXPECT_NEAR(pulses, 1.5f, 3.5f / 60.0f);
  EXPECT_GT(maxScale, 1.15f);
  EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1.0f);
  Seconds(8);
  EXPECT_FALSE(bar->IsRoutineRunning("IEWait")) << "no further reminder without a press";

  Tap({1.2f, 0.8f});  // a press anywhere
  EXPECT_FALSE(bar->m_waitWork);
  float again = Elapsed([&] { return bar->IsRoutineRunning("IEWait"); }, 8);
  // One frame less than 5 s, since the tap itself has already used a frame of the new idle time.
  EXPECT_NEAR(again, 5.0f - 1.0f / 60.0f, 3.0f / 60.0f);
  // Puts the next tap in the middle of a pulse, so the scale must be put back to 1 by the cancel
  // and not by the pulse's own end.
  Seconds(0.2f);
  Tap({1.2f, 0.8f});
  EXPECT_FALSE(bar->IsRoutineRunning("IEWait")) << "a press cancels a running pulse";
  EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1.0f);
}

TEST_F(ProgressTest, WrongToolPulsesTheIconTwiceAndASecondPressRunsAlongside) {
  OpenTreatment();
  ASSERT_TRUE(RunUntil([&] { return BarSettled() && !bar->c_icons->IsRoutineRunning("IEActiv"); }, 3));
  float maxScale = 0;
  bar->f_ReactChoiseInstrument();
  float t = Elapsed(
      [&] {
        maxScale = std::max(maxScale, bar->c_icons->transform().localScale().x);
        return !bar->c_icons->IsRoutineRunning("IESetWorkInstrument");
      },
      2);
  // Two pulses of a third of a second, 40 frames in all.
  EXPECT_NEAR(t, 2.0f / 3.0f, 3.5f / 60.0f);
  EXPECT_GT(maxScale, 1.15f);
  EXPECT_FLOAT_EQ(bar->c_icons->transform().localScale().x, 1.0f);

  bar->f_ReactChoiseInstrument();
  Seconds(0.2f);
  bar->f_ReactChoiseInstrument();
  // The first pair ends about 0.67 s after its call. The second began at 0.2 s and lasts until
  // about 0.87 s, so at 0.8 s only the second can still be running.
  Seconds(0.6f);
  EXPECT_TRUE(bar->c_icons->IsRoutineRunning("IESetWorkInstrument")) << "the second pair outlasts the first";
  EXPECT_TRUE(RunUntil([&] { return !bar->c_icons->IsRoutineRunning("IESetWorkInstrument"); }, 1));
}

TEST_F(ProgressTest, WrongToolVoiceIsSilentOrLineSix) {
  OpenTreatment();
  ClearTrace();
  for (int i = 0; i < 30; ++i) {
    bar->f_ReactChoiseInstrument();
    Seconds(0.6f);
  }
  auto plays = Sounds("voice", "play");
  // Both outcomes must turn up within the 30 calls: at least one line spoken and at least one call
  // left silent.
  EXPECT_GT(plays.size(), 0u);
  EXPECT_LT(plays.size(), 30u);
  for (auto& l : plays) EXPECT_EQ(l.value("id", -1), 6);
}

}  // namespace
