#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/Character/C_Character.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/ChoiseCharacter/C_BGMuve.h"
#include "game/ChoiseCharacter/C_MG_ChoiseCharacter.h"
#include "game/Game/C_MG_Game.h"
#include "game/GameFixture.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Other/C_Fader.h"
#include "game/UI/C_Button.h"
#include "game/UI/C_TouchController.h"
#include "game/UI/C_UI.h"

namespace {

class WaitingRoomLevelTest : public test::GameFixture {
 protected:
  float RoomX() const { return room->transform().position().x; }
  bool ButtonShown() const {
    for (C_Button* b : ui->c_button)
      if (b->gameObject().activeSelf()) return true;
    return false;
  }
  eng::Vec2 At(const C_Character* c) const { return XY(c->transform().position()); }
};

// --- touches wait until the screen is clear

enum class Cover { SdkFade, GameFade };

class CoveredScreenTest : public WaitingRoomLevelTest, public testing::WithParamInterface<Cover> {
 protected:
  // The waiting room open, input unlocked by the game top's answer, a fade still in front.
  void OpenBehindTheFade() {
    if (GetParam() == Cover::SdkFade) {
      sdk.holdFader = true;  // the SDK's start-up fade has not cleared yet
      BuildScene();
      ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady(); }));
      return;
    }
    OpenTreatment();
    manager->f_ChoiseGame(0);  // back from a treatment: the game's fade uncovers the room
    ASSERT_TRUE(RunUntil([&] { return waitingRoom->gameObject().activeSelf(); }, 5));
  }
  void Uncover() {
    if (GetParam() == Cover::SdkFade) return sdk.FinishFader();
    ASSERT_TRUE(RunUntil([&] { return !fader->gameObject().activeSelf(); }, 2));
  }
};

TEST_P(CoveredScreenTest, ATapOnAPatientBehindAFadeDoesNothingUntilTheScreenIsClear) {
  OpenBehindTheFade();
  ASSERT_TRUE(InputUnlocked());
  ASSERT_TRUE(C_GameMananger::f_ScreenCovered());
  ClearTrace();
  C_Character* p = ShownPatients()[0];
  Tap(At(p));
  EXPECT_TRUE(Events("patient").empty()) << "the child cannot see it";
  EXPECT_TRUE(Events("targets").empty()) << "nor is it listed as touchable";

  Uncover();
  ASSERT_FALSE(C_GameMananger::f_ScreenCovered());
  Step();
  EXPECT_EQ(Events("targets").size(), 1u) << "the list comes once the screen is clear";
  Tap(At(p));
  ASSERT_EQ(Events("patient").size(), 1u);
  EXPECT_EQ(Events("patient")[0].value("id", -1), int(p->e_character));
}

INSTANTIATE_TEST_SUITE_P(Fades, CoveredScreenTest, testing::Values(Cover::SdkFade, Cover::GameFade),
                         [](const auto& param) {
                           return param.param == Cover::SdkFade ? std::string("SdkFade") : std::string("GameFade");
                         });

// --- a finger on the room during the opening scroll

TEST_F(WaitingRoomLevelTest, AFingerDuringTheOpeningScrollStopsItAndTheDragCarriesOnFromThere) {
  seed = 3;  // a seed whose greeting is spoken
  BuildScene();
  Seconds(1.2f);  // the opening scroll runs (1.0 s to 1.5 s)
  float x0 = RoomX();
  ASSERT_GT(x0, room->m_maxPos.y + 0.5f);
  ASSERT_LT(x0, room->m_maxPos.x - 0.5f);
  ClearTrace();
  eng::Vec2 free{0.0f, 0.7f};  // on the room, above the patients
  Down(free);
  Step();
  EXPECT_NEAR(RoomX(), x0, 1e-4f) << "the scroll stops where the room is";
  for (int i = 1; i <= 3; ++i) {
    Move({free.x - 0.1f * float(i), free.y});
    Step();
    EXPECT_NEAR(RoomX(), x0 - 0.1f * float(i), 1e-4f) << "the room follows the finger from where it was";
  }
  // Held past the time the scroll would have ended: no jump, and no greeting yet.
  for (int f = 0; f < 60; ++f) {
    Step();
    ASSERT_NEAR(RoomX(), x0 - 0.3f, 1e-4f) << "frame " << f;
  }
  EXPECT_FALSE(ButtonShown());
  EXPECT_TRUE(Sounds("voice", "play").empty());

  // Let go: the greeting and the corner buttons still come.
  Up({free.x - 0.3f, free.y});
  ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady(); }, 2));
  EXPECT_TRUE(ui->c_button[size_t(E_Button::setting)]->gameObject().activeSelf());
  EXPECT_TRUE(ui->c_button[size_t(E_Button::quit)]->gameObject().activeSelf());
  auto voices = Sounds("voice", "play");
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_GE(voices[0].value("id", -1), 0);
  EXPECT_LE(voices[0].value("id", -1), 2);
  EXPECT_NEAR(RoomX(), x0 - 0.3f, 1e-4f);
  EXPECT_TRUE(Events("patient").empty());
}

// --- from the tap until the treatment room, input stays locked

TEST_F(WaitingRoomLevelTest, TheGameTopsLateAnswersDoNotUnlockInputAfterAPatientWasChosen) {
  sdk.holdGameTop = true;  // the game top is in use: its finish comes when the room closes
  OpenWaitingRoom();
  std::vector<C_Character*> shown = ShownPatients();
  Tap(At(shown[0]));
  ASSERT_EQ(Events("patient").size(), 1u);
  sdk.GameTopCover(true);  // a screen opened from the game top, and closed again, during the walk
  sdk.GameTopCover(false);
  EXPECT_FALSE(InputUnlocked());

  bool unlockedEarly = false, triedSecond = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (InputUnlocked() && treatment->IsRoutineRunning("IEActiv")) unlockedEarly = true;
        if (InputUnlocked() && !treatment->gameObject().activeSelf()) unlockedEarly = true;
        if (!triedSecond && sdk.Count("GameTopHide") == 1) {
          triedSecond = true;  // the finish has come: a second tap during the switch
          Tap(At(shown[1]));
        }
        return TreatmentReady();
      },
      12));
  EXPECT_TRUE(triedSecond);
  EXPECT_FALSE(unlockedEarly) << "only the treatment room's opening unlocks input";
  EXPECT_EQ(Events("patient").size(), 1u);
  EXPECT_EQ(figureController->e_usedCharacter, shown[0]->e_character) << "the chosen patient stays chosen";
}

}  // namespace
