#pragma once
// The registration point of the built-in player (--autoplay N). The game
// registers a player that, once started, performs its gestures through the
// input path (Input::pointers()) until N treatments are done.

#include <functional>

namespace eng {

class Autoplay {
 public:
  using Player = std::function<void(int treatments)>;
  static void Register(Player player);
  static bool registered();
  // Starts the registered player; false and a log line when none is registered.
  static bool Start(int treatments);
};

}  // namespace eng
