/*
 * Drives touch input from raw event to reported touch. Hand-built SDL events go through
 * eng::SdlEvents::Dispatch, or pointer events straight into eng::Input::pointers(), and the next
 * engine step turns what was queued into that frame's touch list. Frame() takes that step and
 * writes the list as text, so an event has to be sent before the Frame() that should show it.
 * Later tests look at the primary press, at what a component's Update sees and at what the trace
 * records.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/InputFixture.h"
#include "engine/automation/EventTrace.h"
#include "engine/input/Input.h"
#include "engine/input/SdlPointerSource.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlEvents.h"

namespace {

class InputTest : public test::InputFixture {
 protected:
  static SDL_Event Finger(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    // SDL gives finger positions as fractions of the window: 0.5 and 0.25 are expected back as 640
    // and 180, so the screen here is 1280 by 720. Mouse events carry pixels instead.
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Button(Uint32 type, Uint32 which, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event Motion(Uint32 which, Uint32 state, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.state = state;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // Advances one frame, so two calls in a row look at two different frames. Positions are cut to
  // whole numbers, and a frame without touches gives an empty string.
  std::string Frame() {
    Step();
    std::string s;
    for (auto& t : eng::Input::touches()) {
      if (!s.empty()) s += ' ';
      s += std::to_string(t.fingerId) + ":" + eng::ToString(t.phase) + "@" + std::to_string(int(t.position.x)) + "," +
           std::to_string(int(t.position.y));
    }
    return s;
  }
};

TEST_F(InputTest, SdlFingersAndTheLeftMouseButtonBecomeTouches) {
  eng::SdlEvents::Dispatch(Finger(SDL_FINGERDOWN, 5, 77, 0.5f, 0.25f));
  EXPECT_EQ(Frame(), "0:began@640,180");
  // Finger 77 already holds id 0, so the mouse is reported as touch 1.
  eng::SdlEvents::Dispatch(Button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 100, 200));
  eng::SdlEvents::Dispatch(Finger(SDL_FINGERMOTION, 5, 77, 0.75f, 0.5f));
  EXPECT_EQ(Frame(), "0:moved@960,360 1:began@100,200");
  eng::SdlEvents::Dispatch(Motion(0, SDL_BUTTON_LMASK, 110, 210));
  eng::SdlEvents::Dispatch(Finger(SDL_FINGERUP, 5, 77, 0.75f, 0.5f));
  EXPECT_EQ(Frame(), "0:ended@960,360 1:moved@110,210");
  eng::SdlEvents::Dispatch(Button(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_LEFT, 120, 220));
  // The mouse keeps id 1 after touch 0 is gone; ids do not shift down while a touch lives.
  EXPECT_EQ(Frame(), "1:ended@120,220");
  EXPECT_EQ(Frame(), "");
}

TEST_F(InputTest, SyntheticEventsOtherButtonsAndHoveringAreNotDelivered) {
  // SDL's mouse made from a touch, and its touch made from the mouse.
  eng::SdlEvents::Dispatch(Button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 10, 10));
  eng::SdlEvents::Dispatch(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.1f, 0.1f));
  eng::SdlEvents::Dispatch(Button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT, 10, 10));
  // A state of 0 means that no button is held, so this is hovering and not a drag.
  eng::SdlEvents::Dispatch(Motion(0, 0, 30, 30));
  EXPECT_EQ(Frame(), "");
  // The real finger arrives exactly once.
  eng::SdlEvents::Dispatch(Finger(SDL_FINGERDOWN, 3, 1, 0.5f, 0.5f));
  // SDL's mouse copy of the same finger lands on the same pixel (0.5 * 1280 = 640, 0.5 * 720 =
  // 360); let through, it would show up as a second touch.
  eng::SdlEvents::Dispatch(Button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 640, 360));
  EXPECT_EQ(Frame(), "0:began@640,360");
}

TEST_F(InputTest, FocusLossCancelsTheHeldMouse) {
  eng::SdlEvents::Dispatch(Button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 10, 10));
  // The press has to be reported as begun first, so that the focus loss ends a touch already on
  // the list.
  Frame();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  eng::SdlEvents::Dispatch(e);
  EXPECT_EQ(Frame(), "0:cancelled@10,10");
}

TEST_F(InputTest, PrimaryPressIsAPressWhileNoOtherFingerIsDown) {
  auto& p = eng::Input::pointers();
  EXPECT_EQ(Frame(), "");
  EXPECT_FALSE(eng::Input::PrimaryPressBegan());
  p.Push(eng::PointerEvent::Down, 1, {5, 5});
  Frame();
  // ASSERT, because the next line dereferences PrimaryPress().
  ASSERT_TRUE(eng::Input::PrimaryPressBegan());
  // The id is the one handed out, counted from 0, not the 1 that was pushed.
  EXPECT_EQ(eng::Input::PrimaryPress()->fingerId, 0);
  Frame();
  EXPECT_FALSE(eng::Input::PrimaryPressBegan());  // held, not begun
  p.Push(eng::PointerEvent::Down, 2, {6, 6});
  Frame();
  EXPECT_FALSE(eng::Input::PrimaryPressBegan());  // a second finger
}

struct Reader : eng::Component {
  std::vector<int> counts;
  void Update() override { counts.push_back(eng::Input::touchCount()); }
};

TEST_F(InputTest, ComponentsSeeTheListBuiltAtTheStartOfTheirFrame) {
  auto* r = Make("reader")->AddComponent<Reader>();
  eng::Input::pointers().Push(eng::PointerEvent::Down, 1, {5, 5});
  Step();
  eng::Input::pointers().Push(eng::PointerEvent::Up, 1, {5, 5});
  Step();
  Step();
  // The release still counts in the frame that reports it as ended, hence the second 1; the list
  // is empty one frame later.
  EXPECT_EQ(r->counts, (std::vector<int>{1, 1, 0}));
}

TEST_F(InputTest, BeginAndEndGoIntoTheTraceAtWorldPositions) {
  auto& p = eng::Input::pointers();
  p.Push(eng::PointerEvent::Down, 1, {640, 360});  // the centre of a camera 2 units high
  Step();
  p.Push(eng::PointerEvent::Move, 1, {1000, 0});
  Step();
  // Replaced between the two traced events, so the end is mapped by the new function: 1280 / 100 =
  // 12.8.
  eng::Input::SetScreenToWorld([](eng::Vec2 s) { return eng::Vec3{s.x / 100, s.y / 100, -10}; });
  p.Push(eng::PointerEvent::Up, 1, {1280, 0});
  Step();
  ASSERT_EQ(trace.size(), 2u);  // the move is not traced
  // Frame 1 at 60 frames a second is 1/60 = 0.0167 s, and the screen's centre maps to the world's
  // origin.
  EXPECT_EQ(trace[0], R"({"f":1,"t":0.0167,"ev":"input","finger":0,"phase":"began","x":0.0,"y":0.0})");
  EXPECT_EQ(trace[1], R"({"f":3,"t":0.05,"ev":"input","finger":0,"phase":"ended","x":12.8,"y":0.0})");
  // The default mapping: right edge of a 16:9 screen is x = 16/9.
  eng::Input::SetScreenToWorld(nullptr);
  // A camera 2 units high reaches 1 unit up from its centre and 16/9 sideways; pixel row 0 is the
  // top, so y is +1.
  EXPECT_NEAR(eng::Input::ScreenToWorld({1280, 0}).x, 16.0f / 9.0f, 1e-5f);
  EXPECT_NEAR(eng::Input::ScreenToWorld({1280, 0}).y, 1.0f, 1e-5f);
}

}  // namespace
