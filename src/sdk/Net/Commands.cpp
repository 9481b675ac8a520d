/*
 * Plain lookups on the operation code that steer the client: NetBase::Send() picks a sender by
 * GetDispatch(), and building a request and reading its answer both ask IsGzip(), so the two sides
 * agree.
 */
#include "sdk/Net/Commands.h"

std::string Commands::GetValue(E command) {
  switch (command) {
    case _ORVEX_INIT:
      return "/init";
    case _ORVEX_SCENARIO_GET:
      return "/gs";
    case _SESSION_TIME:
      return "/session";
    case _EVENT_INSTALL:
      return "/install";
    case _EVENT_RATE_APP:
      return "/ETRateApp";
    case _EVENT_ON_LOADED:
      return "/ETAdLoaded";
    case _EVENT_LOAD_FAILED:
      return "/ETLoadFailed";
    case _EVENT_SHOWING:
      return "/ETShow";
    case _EVENT_SHOW_ERROR:
      return "/ETShowError";
    case _EVENT_CLICK:
      return "/ETClick";
    case _EVENT_REWARD:
      return "/ETReward";
    case _CRASH_REPORT:
      return "/report";
    case _EVENTS:
      return "/events";
    case _ORVEX_RESERVE:
      // Leaves the switch for the empty text, as a value outside the enum does.
      break;
  }
  return "";
}

Commands::Dispatch Commands::GetDispatch(E command) {
  switch (command) {
    case _SESSION_TIME:
      return Dispatch::Session;
    // These reports wait in one queue and go out one after another, so a failed one can be
    // repeated.
    case _EVENT_ON_LOADED:
    case _EVENT_LOAD_FAILED:
    case _EVENT_SHOWING:
    case _EVENT_SHOW_ERROR:
    case _EVENT_CLICK:
    case _CRASH_REPORT:
      return Dispatch::Queued;
    case _ORVEX_RESERVE:
      return Dispatch::Mirror;
    case _EVENTS:
      return Dispatch::Events;
    case _ORVEX_INIT:
    case _ORVEX_SCENARIO_GET:
    case _EVENT_INSTALL:
    case _EVENT_RATE_APP:
    case _EVENT_REWARD:
      // Sent at once, beside whatever else is running, without waiting in the report queue.
      break;
  }
  return Dispatch::Direct;
}

bool Commands::IsGzip(E command) {
  return command == _ORVEX_INIT || command == _ORVEX_SCENARIO_GET || command == _ORVEX_RESERVE;
}
