#pragma once
// The window's SDL events, handed to whoever listens (input, window size,
// pause on minimise), in the order SDL delivers them, at the start of a frame.

#include <functional>

union SDL_Event;

namespace eng {

class SdlEvents {
 public:
  using Listener = std::function<void(const SDL_Event&)>;
  static int AddListener(Listener listener);  // returns an id for RemoveListener
  static void RemoveListener(int id);
  static void Dispatch(const SDL_Event& e);
};

}  // namespace eng
