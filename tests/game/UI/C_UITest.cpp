/*
 * Presses the corner buttons with a simulated finger and follows each press to its result in the
 * SDK double, the music, the input lock and the trace. A tap locks input, the press animation
 * runs, and the click then reaches the SDK or the level switch, whose callback unlocks input
 * again. Holding a callback in the double lets a test look at the game between the request and its
 * answer.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/ChoiseCharacter/C_MG_ChoiseCharacter.h"
#include "game/Game/C_MG_Game.h"
#include "game/GameFixture.h"
#include "game/Mananger/C_Sound.h"
#include "game/UI/C_Button.h"
#include "game/UI/C_UI.h"

namespace {

class ButtonTest : public test::GameFixture {
 protected:
  // The enum value is the index into c_button, so the scene's button order must match E_Button.
  C_Button* Button(E_Button e) const { return ui->c_button[static_cast<size_t>(e)]; }
  // A finger on the button; the press animation (0.25 s) then hands over the click.
  void Press(E_Button e) {
    Tap(XY(Button(e)->transform().position()));
    EXPECT_FALSE(InputUnlocked()) << "a press locks input";
    // Outlasts the animation by 0.05 s, so the click has been handled when Press returns.
    Seconds(0.3f);
  }
  std::vector<std::string> LogLines() const {
    std::vector<std::string> out;
    for (auto& l : Events("log")) out.push_back(l["text"]);
    return out;
  }
};

TEST_F(ButtonTest, ButtonsArePlacedAtTheScreenEdgesAndShownByTheirLevel) {
  OpenWaitingRoom();
  // The view is two units high, so half its width is 1280 / 720 = 16/9, about 1.78.
  EXPECT_NEAR(ui->mt_left->position().x, -16.0f / 9.0f, 1e-4f);
  EXPECT_NEAR(ui->mt_right->position().x, 16.0f / 9.0f, 1e-4f);
  EXPECT_FLOAT_EQ(ui->mt_left->position().z, -6.0f);
  EXPECT_TRUE(Button(E_Button::quit)->gameObject().activeSelf());
  EXPECT_TRUE(Button(E_Button::setting)->gameObject().activeSelf());
  EXPECT_FALSE(Button(E_Button::back)->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Button(E_Button::quit)->transform().localScale().x, 1.0f);
  EXPECT_TRUE(Button(E_Button::quit)->mc_collider->enabled);
}

TEST_F(ButtonTest, PopOnTheSameStateDoesNothing) {
  OpenWaitingRoom();
  C_Button* quit = Button(E_Button::quit);
  C_UI::f_ActivButton(E_Button::quit, true);
  EXPECT_FALSE(quit->IsRoutineRunning("IEActiv"));
  C_Button* back = Button(E_Button::back);
  back->mc_collider->enabled = true;  // would be switched off by a pop-out
  // The button is hidden already. Had the call run the pop-out anyway, the collider enabled by
  // hand above would be off again.
  C_UI::f_ActivButton(E_Button::back, false);
  EXPECT_FALSE(back->IsRoutineRunning("IEActiv"));
  EXPECT_TRUE(back->mc_collider->enabled);
  EXPECT_FALSE(back->gameObject().activeSelf());
}

TEST_F(ButtonTest, DeclinedQuitUnlocksInputAndLeavesTheGameAsItWas) {
  OpenWaitingRoom();
  sdk.quitAnswer = EButtonResponse::_NO;
  // Drops the lines from opening the room, so the log and level checks see only what the press
  // caused.
  ClearTrace();
  Press(E_Button::quit);
  EXPECT_EQ(sdk.Count("AppQuitTry"), 1);
  EXPECT_FALSE(sdk.quitCalled);
  EXPECT_TRUE(InputUnlocked());
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"------------ Quit -----------"}));
  EXPECT_TRUE(Events("level").empty());
  EXPECT_TRUE(waitingRoom->gameObject().activeSelf());
  EXPECT_TRUE(Button(E_Button::quit)->mc_collider->enabled) << "the button can be pressed again";
}

TEST_F(ButtonTest, ConfirmedQuitEndsTheApplication) {
  OpenWaitingRoom();
  sdk.quitAnswer = EButtonResponse::_YES;
  Press(E_Button::quit);
  EXPECT_TRUE(sdk.quitCalled);
}

TEST_F(ButtonTest, FailedParentalGateStillResumesMusicAndUnlocksInput) {
  OpenWaitingRoom();
  sdk.holdSetting = true;
  Press(E_Button::setting);
  EXPECT_EQ(sdk.Count("ShowSetting"), 1);
  EXPECT_TRUE(sound->ma_bg->isPaused());
  EXPECT_FALSE(InputUnlocked());
  // A long wait shows that no timer releases the lock, only the SDK's callback.
  Seconds(1);
  EXPECT_FALSE(InputUnlocked()) << "input waits for the SDK";
  // The setting was read before this point too, so only the difference tells of a new read.
  int reads = sdk.Count("GetMusic");
  sdk.CloseSetting();  // the gate was failed: before-showing false, then finish
  // No frame is stepped in between: music and input must be restored inside the callbacks
  // themselves.
  EXPECT_TRUE(sound->ma_bg->isPlaying());
  EXPECT_TRUE(InputUnlocked());
  EXPECT_EQ(sdk.Count("GetMusic"), reads + 1) << "the settings are read again";
  EXPECT_EQ(LogLines().back(), "------------ Setting -----------");
}

TEST_F(ButtonTest, SettingsChangedBehindTheGateApplyAtOnce) {
  OpenWaitingRoom();
  sdk.holdSetting = true;
  Press(E_Button::setting);
  // Changed while the settings are open, so the game can learn of it only by reading again when
  // they finish.
  sdk.music = false;
  sdk.language = 38;
  sdk.CloseSetting();
  EXPECT_TRUE(sound->ma_bg->isPaused()) << "music switched off stays paused";
  sound->f_SetVoice(3);
  // Language 38 must select the voice set at index 2; comparing pointers proves it is that set's
  // clip 3 and not one from another language.
  EXPECT_EQ(sound->ma_voice->clip().get(), sound->s_voice[2].ma_voiceClip[3].get());
}

TEST_F(ButtonTest, BackGoesThroughTheNormalLevelSwitch) {
  OpenTreatment();
  ASSERT_TRUE(Button(E_Button::back)->gameObject().activeSelf());
  ClearTrace();
  // Opening the treatment may have asked for an interstitial already, so the request is recognised
  // by the count rising by one.
  int asked = sdk.Count("InterstitialShow");
  Press(E_Button::back);
  auto levels = Events("level");
  ASSERT_EQ(levels.size(), 1u);
  // The -1 stands in for a missing key, so a line of another kind fails the check. Level 1 is the
  // treatment, 0 the waiting room.
  EXPECT_EQ(levels[0].value("close", -1), 1);
  // Must be set before the switch asks for the ad; it then stops between closing one level and
  // opening the next.
  sdk.holdInterstitial = true;
  ASSERT_TRUE(RunUntil([&] { return sdk.Count("InterstitialShow") == asked + 1; }, 3));
  EXPECT_FALSE(InputUnlocked()) << "locked from the press until the waiting room opens";
  sdk.CloseInterstitial();
  // The second level line is written within the closed callback, before another frame runs.
  ASSERT_EQ(Events("level").size(), 2u);
  EXPECT_EQ(Events("level")[1].value("open", -1), 0);
  EXPECT_TRUE(RunUntil([&] { return WaitingRoomReady(); }));
}

TEST_F(ButtonTest, GameTopCoveringTheGameLocksInputUntilItIsGone) {
  // Must come before the scene is built: an unheld GameTopShow drops its before-showing callback,
  // and GameTopCover would then do nothing.
  sdk.holdGameTop = true;
  BuildScene();
  ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady(); }));
  sdk.GameTopCover(true);
  EXPECT_FALSE(InputUnlocked());
  sdk.GameTopCover(false);
  EXPECT_TRUE(InputUnlocked());
}

}  // namespace
