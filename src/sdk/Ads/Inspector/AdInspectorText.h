#pragma once
// One ad kind of the ad inspector's snapshot as lines a person reads: the
// rules, the slot, the units, the fetch timers and the last events, newest last.

#include <string>

#include "sdk/Ads/Inspector/AdInspector.h"

class AdInspectorText {
 public:
  using Json = AdInspector::Json;
  static std::string Of(const std::string& kind, const Json& snapshot);

 private:
  static std::string Rule(const Json& rule);
  static std::string Unit(const Json& unit);
  static std::string Event(const Json& event);
  static std::string Seconds(const Json& value);
};
