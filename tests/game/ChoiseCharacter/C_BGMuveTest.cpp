/*
 * Plays the waiting room through simulated touches and checks where the room, the door and the
 * chosen patient end up. The main fixture opens the room and clears the trace, so its tests read
 * only events that follow their own actions. A swipe moves the room between two limits. A tap on a
 * patient locks input, brings the room to its far end, walks the patient into the doorway and ends
 * in a level switch. The later fixtures skip that preparation, to tap while the opening scroll
 * still runs or to repeat the opening and count its greetings.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/C_Character.h"
#include "game/Character/C_CharacterController.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/ChoiseCharacter/C_BGMuve.h"
#include "game/ChoiseCharacter/C_Door.h"
#include "game/GameFixture.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Other/C_Fader.h"
#include "game/UI/C_Button.h"
#include "game/UI/C_UI.h"

namespace {

class WaitingRoomTest : public test::GameFixture {
 protected:
  // The trace is cleared last, so that what the first opening logs, such as its patients line, is
  // not counted by the tests.
  void SetUp() override {
    GameFixture::SetUp();
    OpenWaitingRoom();
    ClearTrace();
  }
  float RoomX() const { return room->transform().position().x; }
  // A finger down at `from`, moved by (dx, dy) over a few frames, lifted there.
  void Swipe(eng::Vec2 from, float dx, float dy) {
    Down(from);
    Step();
    // The way is split into thirds with a step after each, so the room sees a drag and not one
    // jump: dx = -1.5 gives offsets of -0.5, -1.0 and -1.5. The finger is then lifted exactly at
    // the last point, so lifting adds no travel.
    for (int i = 1; i <= 3; ++i) {
      Move({from.x + dx * float(i) / 3, from.y + dy * float(i) / 3});
      Step();
    }
    Up({from.x + dx, from.y + dy});
    Step();
  }
  // Finds the door's current sprite among the known frames and returns its index, or -1 when none
  // matches. Index 0 is the closed door and 8 the fully open one, so a growing index means that
  // the door is opening.
  int DoorFrame() const {
    for (size_t i = 0; i < doorFrames.size(); ++i)
      if (door->ms_sr->sprite == doorFrames[i]) return static_cast<int>(i);
    return -1;
  }
  float DoorX() const { return door->transform().position().x; }
  static constexpr float kLeft = -16.0f / 9.0f;
};

TEST_F(WaitingRoomTest, OpeningScrollEndsAtTheRoomStartAndLimitsFollowTheFarEnd) {
  // m_maxPos holds two limits for the room's x and is not a point: x is the start, y the far end,
  // which is the smaller value. With -kLeft at about 1.778, a kRoomFarEnd of 6 would put the far
  // limit at about -4.222.
  EXPECT_NEAR(room->m_maxPos.x, kLeft, 1e-4f);
  EXPECT_NEAR(room->m_maxPos.y, -kLeft - kRoomFarEnd, 1e-4f);
  EXPECT_NEAR(RoomX(), room->m_maxPos.x, 1e-4f);
  EXPECT_EQ(DoorFrame(), 0);
}

TEST_F(WaitingRoomTest, DragIsClampedToBothEnds) {
  eng::Vec2 free{0.0f, 0.7f};  // on the room, above the patients
  // The room already stands at its start limit, so a drag to the right must leave it there, while
  // the next one to the left moves it by the full finger travel.
  Swipe(free, 1.5f, 0);
  EXPECT_NEAR(RoomX(), room->m_maxPos.x, 1e-4f) << "never past its start";
  Swipe(free, -1.0f, 0);
  EXPECT_NEAR(RoomX(), room->m_maxPos.x - 1.0f, 1e-3f) << "follows the finger";
  // Four swipes ask for -6.0 on top of the -1.0 already made, which is more than the room can
  // travel, so it must stop on the limit. The vertical 0.2 must have no effect, as the room
  // scrolls along x alone.
  for (int i = 0; i < 4; ++i) Swipe(free, -1.5f, 0.2f);
  EXPECT_NEAR(RoomX(), room->m_maxPos.y, 1e-4f) << "never past its far end";
  EXPECT_FLOAT_EQ(room->transform().position().y, 0.0f);
  EXPECT_TRUE(Events("patient").empty());
}

// The finger's total travel and whether it must count as a tap.
struct SwipeCase {
  float dx, dy;
  bool tap;
};
class TapOrScrollTest : public WaitingRoomTest, public testing::WithParamInterface<SwipeCase> {};

// A finger that moves less than 0.05 horizontally between down and up is a tap, however far vertically.
TEST_P(TapOrScrollTest, ATapIsAHorizontalMoveBelowFiveHundredths) {
  const SwipeCase& c = GetParam();
  C_Character* p = ShownPatients()[0];
  Swipe(XY(p->transform().position()), c.dx, c.dy);
  auto chosen = Events("patient");
  ASSERT_EQ(chosen.size(), c.tap ? 1u : 0u);
  // Choosing a patient locks input at once; a scroll leaves it open. The room's collider stays
  // enabled in both cases.
  EXPECT_EQ(InputUnlocked(), !c.tap);
  if (c.tap) {
    EXPECT_EQ(chosen[0].value("id", -1), int(p->e_character));
  }
  EXPECT_TRUE(room->mc_collider->enabled);
}

// The cases lie close on either side of the 0.05 limit: -0.049 is still a tap despite 0.3 of
// vertical travel, while -0.051 is already a scroll.
INSTANTIATE_TEST_SUITE_P(Swipes, TapOrScrollTest,
                         testing::Values(SwipeCase{0, 0, true}, SwipeCase{-0.049f, 0.3f, true},
                                         SwipeCase{-0.051f, 0, false}, SwipeCase{-0.3f, 0, false}));

TEST_F(WaitingRoomTest, ATapOnNoPatientDoesNothing) {
  Tap({0.0f, 0.7f});
  EXPECT_TRUE(Events("patient").empty());
  EXPECT_TRUE(InputUnlocked());
}

TEST_F(WaitingRoomTest, ChosenPatientWalksWhileTheRoomScrollsToTheDoor) {
  C_Character* p = ShownPatients()[1];
  Tap(XY(p->transform().position()));
  EXPECT_EQ(figureController->e_usedCharacter, p->e_character);
  EXPECT_FALSE(InputUnlocked());
  EXPECT_EQ(Sounds("other", "play").at(0).value("id", -1), 1);
  EXPECT_EQ(Sounds("voice", "play").at(0).value("id", -1), 3);
  EXPECT_EQ(Sounds("loop", "play").at(0).value("id", -1), 0);

  Step();
  EXPECT_FLOAT_EQ(p->transform().position().z, -3.0f);
  EXPECT_LT(RoomX(), room->m_maxPos.x);
  // The door opens 1 s after the tap, over 0.25 s, frame by frame.
  std::vector<int> frames;
  // Only changes of frame are recorded, so the list shows the course of the motion. Ninety steps
  // outlast the 1.25 s until the door is open. Nine sprites share a quarter of a second, so some
  // may fall between two steps; five different ones are enough, but the index must not go back.
  for (int i = 0; i < 90; ++i) {
    Step();
    if (frames.empty() || frames.back() != DoorFrame()) frames.push_back(DoorFrame());
  }
  EXPECT_EQ(frames.front(), 0);
  EXPECT_EQ(frames.back(), 8);
  EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
  EXPECT_GE(frames.size(), 5u);

  ASSERT_TRUE(RunUntil([&] { return !Events("level").empty(); }, 6));
  // The room only has to be within about 0.167 of its far limit, but the patient must meet the
  // door's x almost exactly.
  EXPECT_NEAR(RoomX(), room->m_maxPos.y, 0.1f + 4.0f / 60.0f);
  EXPECT_NEAR(p->transform().position().x, DoorX(), 1e-4f) << "in the doorway, not in front of the door";
  EXPECT_EQ(Sounds("loop", "stop").size(), 1u);
  EXPECT_EQ(Sounds("other", "play").back().value("id", -1), 3);
  Seconds(0.3f);
  EXPECT_EQ(DoorFrame(), 0);
}

TEST_F(WaitingRoomTest, TapAtTheFarEndWalksStraightToTheDoor) {
  // At the far end no scrolling is left, so the tap skips IEMuve and starts IEDoneMuve directly.
  // That makes the whole walk a fixed 2.5 + 0.4 = 2.9 s, which the test can time.
  for (int i = 0; i < 4; ++i) Swipe({0.0f, 0.7f}, -1.5f, 0);
  ASSERT_NEAR(RoomX(), room->m_maxPos.y, 1e-4f);
  C_Character* p = nullptr;
  // The view reaches about 1.78 to each side, so a patient within 1.5 of the centre can be tapped.
  // If several fit, the last one is used.
  for (C_Character* c : ShownPatients())
    if (std::fabs(c->transform().position().x) < 1.5f) p = c;
  ASSERT_NE(p, nullptr) << "a patient on screen at the far end";
  float y = p->transform().position().y;
  Tap(XY(p->transform().position()));
  EXPECT_FALSE(p->IsRoutineRunning("IEMuve"));
  EXPECT_TRUE(p->IsRoutineRunning("IEDoneMuve"));
  float t = Elapsed([&] { return !Events("level").empty(); }, 5);
  EXPECT_NEAR(t, 2.5f + 0.4f, 3.0f / 60.0f) << "2.5 s to the doorway, 0.4 s stepping in";
  EXPECT_NEAR(p->transform().position().x, DoorX(), 1e-4f);
  EXPECT_NEAR(p->transform().position().y, y + 0.08f, 1e-4f) << "a little deeper in";
}

// The patient walks into the doorway, steps in behind the leaf and the door closes in front of it.
TEST_F(WaitingRoomTest, ThePatientGoesThroughTheDoorBeforeItCloses) {
  // Order 9 lies below the two added parts at 10 and 12, so the patient starts in front of the
  // door. Stepping in puts the highest part just under the door, 12 to 8, and the same shift of -4
  // takes 10 to 6, which keeps the gap between them.
  door->ms_sr->sortingOrder = 9;
  C_Character* p = ShownPatients()[1];
  std::vector<eng::SpriteRenderer*> pictures;
  for (int order : {10, 12}) {
    pictures.push_back(eng::GameObject::Create("Part", &p->gameObject())->AddComponent<eng::SpriteRenderer>());
    pictures.back()->sortingOrder = order;
  }
  Tap(XY(p->transform().position()));
  ASSERT_TRUE(RunUntil([&] { return DoorFrame() == 8; }, 3));
  bool stepped = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The flag latches the first moment at which the patient is drawn behind the door, and the
        // doorway position is checked just then. The run ends when the door leaves frame 8, so the
        // flag must be set by the time it starts to close.
        if (!stepped && pictures[1]->sortingOrder < door->ms_sr->sortingOrder) {
          stepped = true;
          EXPECT_NEAR(p->transform().position().x, DoorX(), 1e-4f) << "steps in only in the doorway";
        }
        if (!stepped) {
          EXPECT_EQ(pictures[1]->sortingOrder, 12) << "in front of the door while it walks";
        }
        return DoorFrame() < 8;
      },
      5));
  EXPECT_TRUE(stepped);
  EXPECT_EQ(pictures[0]->sortingOrder, 6) << "its parts keep their own order, under the leaf";
  EXPECT_EQ(pictures[1]->sortingOrder, 8);
  EXPECT_NEAR(p->transform().localScale().x, 0.85f, 1e-4f);
  EXPECT_TRUE(p->gameObject().activeSelf()) << "hidden by the closing leaf, not by vanishing";

  // The next opening of the waiting room finds it as it was.
  ASSERT_TRUE(RunUntil([&] { return TreatmentReady(); }, 8));
  // The same patient object is looked at again after the return, so the order and scale changed in
  // the doorway have to be undone by then.
  manager->f_ChoiseGame(0);
  ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady(); }, 8));
  EXPECT_EQ(pictures[0]->sortingOrder, 10);
  EXPECT_EQ(pictures[1]->sortingOrder, 12);
  EXPECT_FLOAT_EQ(p->transform().localScale().x, 1.0f);
}

TEST_F(WaitingRoomTest, PatientsLineListsTheShownOnesInGroupOrderLeftThenRight) {
  // Two openings: each group shows two different patients, the pools carry over.
  std::vector<std::vector<int>> openings;
  // The first opening is read from ShownPatients because SetUp has already cleared its patients
  // line. For the same reason exactly one line is expected after the second opening.
  std::vector<int> first;
  for (C_Character* c : ShownPatients()) first.push_back(int(c->e_character));
  ASSERT_EQ(first.size(), 4u);
  openings.push_back(first);  // ShownPatients is in build order: group 0 then group 1
  manager->f_ChoiseGame(0);
  ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady() && !fader->gameObject().activeSelf(); }));
  auto lines = Events("patients");
  ASSERT_EQ(lines.size(), 1u);
  std::vector<int> ids = lines.back()["ids"].get<std::vector<int>>();
  ASSERT_EQ(ids.size(), 4u);
  // Left and right are judged by the x of the patient's start parent plus its own local x.
  auto byPlace = [&](int id) {
    C_Character* c = patients[id];
    return c->mt_startParent->position().x + c->transform().localPosition().x;
  };
  EXPECT_LT(ids[0], 3);
  EXPECT_LT(ids[1], 3);
  EXPECT_GE(ids[2], 3);
  EXPECT_GE(ids[3], 3);
  EXPECT_LT(byPlace(ids[0]), byPlace(ids[1]));
  EXPECT_LT(byPlace(ids[2]), byPlace(ids[3]));
  openings.push_back(ids);
  std::set<int> group1 = {openings[0][2], openings[0][3], openings[1][2], openings[1][3]};
  EXPECT_EQ(group1.size(), 4u) << "the five-patient group shows four different ones before refilling";
  // The three-patient group refilled for its second showing; it and the other keep one back.
  EXPECT_EQ(manager->c_character->c_character[0].l_idCharacter.size(), 1u);
  // Five patients less two openings of two leave one in the pool.
  EXPECT_EQ(manager->c_character->c_character[1].l_idCharacter.size(), 1u);
}

}  // namespace

namespace {

using WaitingRoomOpeningTest = test::GameFixture;

// The game top answering at once unlocks input while the room still scrolls in.
TEST_F(WaitingRoomOpeningTest, ATapDuringTheOpeningChoosesOnceAndTheWalkKeepsInputLocked) {
  BuildScene();
  Seconds(1.2f);  // the opening scroll runs
  ASSERT_TRUE(InputUnlocked());
  C_Character* first = ShownPatients()[0];
  Tap(XY(first->transform().position()));
  ASSERT_EQ(Events("patient").size(), 1u);
  bool unlocked = false, buttonShown = false;
  RunUntil(
      [&] {
        // Both flags latch, so an unlock or a button that lasts for a single frame during the walk
        // is still caught.
        unlocked = unlocked || InputUnlocked();
        for (C_Button* b : ui->c_button) buttonShown = buttonShown || b->gameObject().activeSelf();
        return !Events("level").empty() && Events("level").back().contains("close");
      },
      8);
  EXPECT_FALSE(unlocked) << "the opening's end must not unlock input during the walk";
  EXPECT_FALSE(buttonShown) << "nor pop the buttons in";
  EXPECT_EQ(figureController->e_usedCharacter, first->e_character);
}

}  // namespace

namespace {

using GreetingTest = test::GameFixture;

TEST_F(GreetingTest, EachOpeningGreetsWithOneOfThreeLinesOrSilence) {
  OpenWaitingRoom();
  int silent = 0, spoken = 0;
  for (int opening = 0; opening < 16; ++opening) {
    ClearTrace();
    manager->f_ChoiseGame(0);
    ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady() && !fader->gameObject().activeSelf(); }));
    auto voices = Sounds("voice", "play");
    ASSERT_LE(voices.size(), 1u);
    if (voices.empty()) {
      ++silent;
      continue;
    }
    ++spoken;
    EXPECT_GE(voices[0].value("id", -1), 0);
    EXPECT_LE(voices[0].value("id", -1), 2);
  }
  // Over 16 openings the two checks accept from 1 to 7 silent ones: at 8 silent and 8 spoken the
  // second would fail.
  EXPECT_GT(silent, 0);
  EXPECT_GT(spoken, silent);
}

}  // namespace
