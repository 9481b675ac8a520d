/*
 * Translates SDL events into tracker pushes, with positions in drawing pixels. Install registers
 * one listener, which hands each event to Handle; that picks the pointer key and the conversion
 * for fingers or mouse.
 */
#include "engine/input/SdlPointerSource.h"

#include <SDL.h>

#include <climits>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlEvents.h"

namespace eng {
namespace {
constexpr long long kMouse = LLONG_MIN;

// One key per finger of each touch device (unsigned: ids may be large).
long long FingerKey(const SDL_TouchFingerEvent& f) {
  // Computed unsigned because signed overflow would be undefined. Device 2 with finger 5 gives
  // 2000011, while device 3 with finger 5 gives 3000014.
  uint64_t key = uint64_t(f.touchId) * 1000003u + uint64_t(f.fingerId);  // wraps on purpose
  return static_cast<long long>(key);
}

Vec2 FingerPosition(const SDL_TouchFingerEvent& f) {
  // SDL reports finger positions as fractions of the window, so x = 0.5 on a 1280 pixel wide
  // screen is 640.
  return {f.x * float(Screen::width()), f.y * float(Screen::height())};
}

// Window coordinates to drawing pixels (they differ on high-density screens).
Vec2 MousePosition(Uint32 windowId, int x, int y) {
  // Stays 1 when the window is not found or has no size, passing the coordinates through unscaled.
  float sx = 1, sy = 1;
  if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && wh > 0) {
      // An 800 unit wide window drawn at 1600 pixels gives a factor of 2, so x = 100 becomes 200.
      sx = float(Screen::width()) / float(ww);
      sy = float(Screen::height()) / float(wh);
    }
  }
  return {float(x) * sx, float(y) * sy};
}

void HandleFinger(PointerEvent type, const SDL_TouchFingerEvent& f) {
  // Drops touches SDL made from the mouse; the mouse cases below already push those presses.
  if (f.touchId == SDL_MOUSE_TOUCHID) return;
  Input::pointers().Push(type, FingerKey(f), FingerPosition(f));
}
}  // namespace

void SdlPointerSource::Install() {
  static bool installed = false;
  // A second listener would push each event twice. The flag outlives Input::Reset, and so does the
  // listener.
  if (installed) return;
  installed = true;
  SdlEvents::AddListener([](const SDL_Event& e) { Handle(e); });
}

void SdlPointerSource::Handle(const SDL_Event& e) {
  TouchTracker& p = Input::pointers();
  switch (e.type) {
    case SDL_FINGERDOWN:
      HandleFinger(PointerEvent::Down, e.tfinger);
      break;
    case SDL_FINGERMOTION:
      HandleFinger(PointerEvent::Move, e.tfinger);
      break;
    case SDL_FINGERUP:
      HandleFinger(PointerEvent::Up, e.tfinger);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Presses and releases pass the same filter, so other buttons can neither start nor end the
      // mouse's touch.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      p.Push(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Down : PointerEvent::Up, kMouse,
             MousePosition(e.button.windowID, e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, so hovering pushes nothing.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
      p.Push(PointerEvent::Move, kMouse, MousePosition(e.motion.windowID, e.motion.x, e.motion.y));
      break;
    // Losing focus cancels fingers as well as the mouse; the touches show as Cancelled once the
    // tracker's next frames process it.
    case SDL_WINDOWEVENT:
      // A release outside a window that lost focus never arrives.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) p.CancelAll();
      break;
    default:
      break;
  }
}

}  // namespace eng
