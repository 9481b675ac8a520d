#pragma once
// The registration point of the built-in player (--autoplay N). The game
// registers a player that, once started, performs its gestures through the
// input path (Input::pointers()) until N treatments are done.

#include <functional>
#include <string>

namespace eng {

class PlayerHook {
 public:
  using Player = std::function<void(int treatments)>;
  // A new player starts with no failure.
  static void Register(Player player);
  static bool registered();
  // Starts a run of the registered player (clearing the last run's failure);
  // false and a log line when none is registered.
  static bool Start(int treatments);
  // The player gives up (a stuck treatment): the reason goes to the log and
  // the trace, and the run must end with a failure.
  static void Fail(const std::string& reason);
  // Whether the current run has failed.
  static bool failed();
};

}  // namespace eng
