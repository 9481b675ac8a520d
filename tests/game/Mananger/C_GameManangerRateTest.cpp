// When the game asks the SDK for its rate dialog: as the waiting room opens
// after a finished treatment, never after an abandoned one, never in the
// switch that showed an interstitial; and the room waits while it is open.

#include <gtest/gtest.h>

#include "game/ChoiseCharacter/C_MG_ChoiseCharacter.h"
#include "game/Game/C_MG_Game.h"
#include "game/GameFixture.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Other/C_Fader.h"

namespace {

using RateAskTest = test::GameFixture;

struct Case {
  const char* name;
  bool finished;      // the treatment ended with its last step, else with the back button
  bool interstitial;  // an interstitial really showed in the switch back
  int asks;
};

class RateAskCaseTest : public RateAskTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RateAskCaseTest, TheWaitingRoomAsksOnlyAfterAFinishedTreatmentWithoutAnInterstitial) {
  OpenTreatment(E_Character::Horse);
  EXPECT_EQ(sdk.Count("ShowRateApp"), 0) << "not when the game starts";
  sdk.showInterstitial = GetParam().interstitial;
  if (GetParam().finished)
    treatment->f_DoneWork();
  else
    manager->f_ChoiseGame(0);
  ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady() && !fader->gameObject().activeSelf(); }, 15));
  EXPECT_EQ(sdk.Count("ShowRateApp"), GetParam().asks);
  // The next visit asks again only if it too ends finished.
  SwitchToTreatment(E_Character::Bear);
  ASSERT_TRUE(RunUntil([&] { return TreatmentReady(); }));
  manager->f_ChoiseGame(0);
  ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady(); }, 15));
  EXPECT_EQ(sdk.Count("ShowRateApp"), GetParam().asks);
}

INSTANTIATE_TEST_SUITE_P(Switches, RateAskCaseTest,
                         ::testing::Values(Case{"Finished", true, false, 1},
                                           Case{"FinishedWithInterstitial", true, true, 0},
                                           Case{"Abandoned", false, false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RateAskTest, WhileTheDialogIsOpenTheRoomStaysLockedAndItsAnswerHandsInputBack) {
  OpenTreatment(E_Character::Horse);
  sdk.showRate = true;
  treatment->f_DoneWork();
  ASSERT_TRUE(RunUntil([&] { return sdk.Count("ShowRateApp") == 1; }, 15));
  // The room's opening ends and the game top answers at once: neither hands input to the child.
  Seconds(8);
  EXPECT_TRUE(waitingRoom->gameObject().activeSelf());
  EXPECT_FALSE(waitingRoom->IsRoutineRunning("IEActiv"));
  EXPECT_FALSE(InputUnlocked());
  sdk.CloseRate(ERateAppResult::_CANCEL);
  EXPECT_TRUE(InputUnlocked());
  EXPECT_TRUE(WaitingRoomReady());
}

TEST_F(RateAskTest, AnAnswerDuringTheRoomsOpeningLeavesTheUnlockToTheOpening) {
  OpenTreatment(E_Character::Horse);
  sdk.showRate = true;
  treatment->f_DoneWork();
  ASSERT_TRUE(RunUntil([&] { return sdk.Count("ShowRateApp") == 1; }, 15));
  ASSERT_TRUE(waitingRoom->IsRoutineRunning("IEActiv"));
  sdk.CloseRate(ERateAppResult::_CANCEL);
  EXPECT_FALSE(InputUnlocked()) << "the room is still opening";
  EXPECT_TRUE(RunUntil([&] { return WaitingRoomReady(); }, 15));
}

}  // namespace
