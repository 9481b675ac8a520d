#pragma once
// The backend operations: each one's path, how it is dispatched and whether its answer is gzip.

#include <cstdint>
#include <string>

struct Commands {
  // Values 6 to 10 are not used.
  enum E : int32_t {
    _ORVEX_INIT = 0,
    _ORVEX_SCENARIO_GET = 1,
    _ORVEX_RESERVE = 2,  // the static mirror's copy of the init answer (GET)
    _SESSION_TIME = 3,
    _EVENT_INSTALL = 4,
    _EVENT_RATE_APP = 5,
    _EVENT_ON_LOADED = 11,
    _EVENT_LOAD_FAILED = 12,
    _EVENT_SHOWING = 13,
    _EVENT_SHOW_ERROR = 14,
    _EVENT_CLICK = 15,
    _EVENT_REWARD = 16,
    _CRASH_REPORT = 17,
    _EVENTS = 18,
  };

  enum class Dispatch { Direct, Session, Queued, Mirror, Events };

  // The operation's path ("/init", ...); "" for the mirror and for any other value.
  static std::string GetValue(E command);
  static Dispatch GetDispatch(E command);
  // The mediation answers (init, scenario, mirror) are asked for and read as gzip.
  static bool IsGzip(E command);
};
