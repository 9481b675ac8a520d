#pragma once
// SDL's finger and mouse events as pointers of the touch list. The mouse's left
// button is one more finger, so the game plays with a mouse. SDL's synthetic
// events (a mouse made from a touch, a touch made from the mouse) are dropped,
// so nothing arrives twice whatever SDL's hints say.

union SDL_Event;

namespace eng {

class SdlPointerSource {
 public:
  // Listens to SdlEvents from now on (once per process).
  static void Install();
  // One event; exposed for tests.
  static void Handle(const SDL_Event& e);
};

}  // namespace eng
