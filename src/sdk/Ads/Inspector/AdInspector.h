#pragma once
// The ad inspector's record, for the maker and QA on a test configuration:
// per ad kind, the scheduler's installed rules with their limits and counts,
// its rule slot, its ad units with their status and request locks, its fetch
// timers, and the kind's last ad events (requests, their answers, shows,
// clicks) exactly as the trace writes them. Nothing is recorded until Enable.
// Main thread only.

#include <cstddef>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "sdk/Ads/Enums/EAdUnitType.h"

class AdInspector {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr size_t kEventsKept = 16;  // per kind

  // Starts recording the ad events (once; forgotten on the SDK's reset).
  static void Enable();
  static bool _isEnabled() { return s_enabled; }
  // The view opens as soon as it is built (--ad-inspector); the request is taken once.
  static void OpenAtStart() { s_openAtStart = true; }
  static bool TakeOpenAtStart() { return std::exchange(s_openAtStart, false); }

  // What the schedulers hold now, with the kept events: {"kinds": {"Banner": {...}, ...}}.
  static Json Snapshot();
  // The snapshot as JSON to `path`; false and an error line when it cannot be written.
  static bool WriteDump(const std::string& path);

 private:
  static void Record(EAdUnitType::E kind, const Json& fields);
  static Json KindOf(EAdUnitType::E kind);

  static inline bool s_enabled = false;
  static inline bool s_openAtStart = false;
  static inline std::map<EAdUnitType::E, std::deque<Json>> s_events;
};
