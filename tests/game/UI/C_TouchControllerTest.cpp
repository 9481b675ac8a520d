#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/automation/InputScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Character/C_Eyes.h"
#include "game/ChoiseCharacter/C_BGMuve.h"
#include "game/GameFixture.h"
#include "game/UI/C_TouchController.h"

namespace {

// A touchable square that records what it receives.
class RecordingTouch : public eng::Component, public I_Touch {
 public:
  void f_Down(eng::Vec2 p) override { downs.push_back(p); }
  void f_Drag(eng::Vec2 p) override { drags.push_back(p); }
  void f_Up(eng::Vec2 p) override { ups.push_back(p); }
  std::vector<eng::Vec2> downs, drags, ups;
};

class TouchTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    OpenWaitingRoom();
    a = Square("A", {1.0f, 0.0f});
    b = Square("B", {-1.0f, 0.0f});
  }
  // In front of the room, away from the corner buttons.
  RecordingTouch* Square(const char* name, eng::Vec2 at) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform().setPosition({at.x, at.y, -7});
    go->AddComponent<eng::BoxCollider>(eng::Vec3{0.4f, 0.4f, 0.2f});
    return go->AddComponent<RecordingTouch>();
  }
  const eng::Vec2 kA{1.0f, 0.0f}, kB{-1.0f, 0.0f};
  RecordingTouch* a = nullptr;
  RecordingTouch* b = nullptr;
};

TEST_F(TouchTest, OneFingerAtATime) {
  Down(kA, 1);
  Step();
  ASSERT_EQ(a->downs.size(), 1u);
  EXPECT_NEAR(a->downs[0].x, 1.0f, 1e-4f);

  // A second finger lands on another object and moves: neither object hears it.
  Down(kB, 2);
  Step();
  Move({-0.5f, 0.3f}, 2);
  Step();
  Up({-0.5f, 0.3f}, 2);
  Step();
  EXPECT_TRUE(b->downs.empty());
  EXPECT_TRUE(a->ups.empty());
  for (eng::Vec2 d : a->drags) EXPECT_NEAR(d.x, 1.0f, 1e-4f) << "the held object moved with the second finger";

  // The first finger still drives its object.
  Move({1.3f, 0.2f}, 1);
  Step();
  ASSERT_FALSE(a->drags.empty());
  EXPECT_NEAR(a->drags.back().x, 1.3f, 1e-4f);
  EXPECT_NEAR(a->drags.back().y, 0.2f, 1e-4f);
}

TEST_F(TouchTest, LiftOutsideEveryObjectStillDeliversUpWithTheLiftPosition) {
  Down(kA);
  Step();
  Move({0.2f, -0.7f});
  Step();
  Up({0.2f, -0.7f});
  Step();
  ASSERT_EQ(a->ups.size(), 1u);
  EXPECT_NEAR(a->ups[0].x, 0.2f, 1e-4f);
  EXPECT_NEAR(a->ups[0].y, -0.7f, 1e-4f);
  EXPECT_EQ(touch->c_touch, nullptr);
  EXPECT_EQ(touch->m_fingerId, -1);
  EXPECT_FLOAT_EQ(touch->m_time, 1.0f);
}

TEST_F(TouchTest, ATouchThatBeganOnNothingIsNotFollowed) {
  b->gameObject().SetActive(false);
  a->gameObject().SetActive(false);
  room->mc_collider->enabled = false;
  Down({0.0f, 0.0f});
  Step();
  EXPECT_EQ(touch->m_fingerId, -1);
  a->gameObject().SetActive(true);
  Move(kA);
  Step();
  Up(kA);
  Step();
  EXPECT_TRUE(a->downs.empty());
  EXPECT_TRUE(a->drags.empty());
  EXPECT_TRUE(a->ups.empty());
}

// Android cancels touches on system gestures and overlays; the held object must not stay held.
TEST_F(TouchTest, ACancelEndsTheTouchLikeALiftAtItsLastPosition) {
  Down(kA);
  Step();
  Move({0.4f, -0.3f});
  Step();
  Push(eng::PointerEvent::Cancel, {-1.5f, 0.9f});  // a cancel's own position is not used
  Step();
  ASSERT_EQ(a->ups.size(), 1u);
  EXPECT_NEAR(a->ups[0].x, 0.4f, 1e-4f);
  EXPECT_NEAR(a->ups[0].y, -0.3f, 1e-4f);
  EXPECT_EQ(touch->c_touch, nullptr);
  EXPECT_EQ(touch->m_fingerId, -1);
  EXPECT_FLOAT_EQ(touch->m_time, 1.0f);

  // The next finger takes a target at once.
  Tap(kB);
  EXPECT_EQ(b->downs.size(), 1u);
  EXPECT_EQ(b->ups.size(), 1u);
}

TEST_F(TouchTest, CancellingAllFingersReleasesOnlyTheFollowedOne) {
  Down(kA, 1);
  Step();
  Down(kB, 2);  // a second finger, not followed
  Step();
  eng::Input::pointers().CancelAll();  // the window lost focus, the application paused
  Step();
  EXPECT_EQ(a->ups.size(), 1u);
  EXPECT_TRUE(b->downs.empty());
  EXPECT_TRUE(b->ups.empty());
  EXPECT_EQ(touch->c_touch, nullptr);
}

TEST_F(TouchTest, ReleaseTimerRunsTwoSecondsAfterTheLastLift) {
  Tap(kA);
  touch->f_SetTouch(b);  // a hand-over with no finger down
  float t = Elapsed([&] { return touch->c_touch == nullptr; }, 4);
  EXPECT_NEAR(t, 2.0f, 2.5f / 60.0f);
  EXPECT_TRUE(b->ups.empty());

  // Once the timer has run out, a hand-over is cleared by the next frame without touches.
  touch->f_SetTouch(b);
  EXPECT_TRUE(InputUnlocked());
  Step();
  EXPECT_EQ(touch->c_touch, nullptr);
}

TEST_F(TouchTest, LockedInputIgnoresTouchesAndEveryChangeIsTraced) {
  ClearTrace();
  touch->f_DoneTouch(false);
  touch->f_DoneTouch(false);  // no change, no line
  Tap(kA);
  EXPECT_TRUE(a->downs.empty());
  touch->f_DoneTouch(true);
  auto lines = Events("input");
  std::vector<bool> locked;
  for (auto& l : lines)
    if (l.contains("locked")) locked.push_back(l["locked"].get<bool>());
  EXPECT_EQ(locked, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Events("targets").empty()) << "the list waits for the next frame";
  Step();
  ASSERT_EQ(Events("targets").size(), 1u) << "unlocking lists the touchable things";
  touch->f_DoneTouch(true);  // unlocked already: no input line, but a new list
  Step();
  EXPECT_EQ(Events("targets").size(), 2u);
  EXPECT_EQ(Events("input").size(), lines.size());
}

}  // namespace

namespace {

using CancelledDragTest = test::GameFixture;

// The whole path a script's cancel takes: the reader, the touch list, the controller, the tool.
TEST_F(CancelledDragTest, AScriptedCancelPutsTheToolBackAndThePupilsLetGo) {
  OpenTreatment();
  ASSERT_TRUE(RunUntil([&] { return BarSettled(); }, 3));
  test::TestTool* tool = CurrentTool();
  ASSERT_NE(tool, nullptr);
  eng::Vec3 slot = tool->transform().localPosition();
  auto norm = [](eng::Vec2 world) {
    eng::Vec2 s = eng::SyntheticFinger::ScreenOf(world);
    return std::to_string(s.x / float(eng::Screen::width())) +
           ",\"y\":" + std::to_string(s.y / float(eng::Screen::height()));
  };
  double now = eng::Time::time();
  auto line = [&](double dt, const char* type, const std::string& at) {
    return "{\"t\":" + std::to_string(now + dt) + ",\"type\":\"" + type + "\",\"finger\":4" +
           (at.empty() ? "" : ",\"x\":" + at) + "}\n";
  };
  std::string text = line(0.0, "down", norm(XY(tool->transform().position()))) + line(0.1, "move", norm({1.6f, 0.9f})) +
                     line(0.5, "move", norm({1.6f, 0.9f})) + line(0.6, "cancel", "");
  eng::InputScript::Play(eng::InputScript::Parse(text, "cancel.jsonl"), *engine);
  ASSERT_TRUE(RunUntil([&] { return touch->c_touch != nullptr; }, 1));
  ASSERT_TRUE(RunUntil([&] { return figures[0]->c_eyes[0]->transform().localPosition().x > 0.03f; }, 1))
      << "the pupils follow the held tool";

  ASSERT_TRUE(RunUntil([&] { return touch->c_touch == nullptr; }, 1)) << "the cancel ends the hold";
  EXPECT_TRUE(tool->IsRoutineRunning("IEReturn"));
  EXPECT_FLOAT_EQ(figures[0]->c_eyes[0]->transform().localPosition().x, 0.0f);
  ASSERT_TRUE(RunUntil([&] { return !tool->IsRoutineRunning("IEReturn"); }, 2));
  EXPECT_NEAR(tool->transform().localPosition().x, slot.x, 1e-4f);
  EXPECT_NEAR(tool->transform().localPosition().y, slot.y, 1e-4f);
  auto ups = Events("tool");
  EXPECT_TRUE(std::any_of(ups.begin(), ups.end(), [](const nlohmann::json& e) { return e.value("op", "") == "up"; }));
}

}  // namespace
