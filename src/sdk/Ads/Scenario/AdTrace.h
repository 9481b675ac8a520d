#pragma once
// The "ad" trace event: what the game asked of an ad kind and every answer it
// got, each with the callback that carried it.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/automation/EventTrace.h"
#include "sdk/Ads/Enums/EAdNetworkType.h"
#include "sdk/Ads/Enums/EAdUnitType.h"
#include "sdk/Ads/Rules/ARule.h"
#include "sdk/TambroDelegates.h"

class AdTrace {
 public:
  using Fields = eng::EventTrace::Fields;

  // The game's call (`op` "request").
  static void Request(EAdUnitType::E kind);
  // An ad on screen, from the network and rule of `rule` (may be null).
  static void Show(EAdUnitType::E kind, const ARule* rule);
  static void Click(EAdUnitType::E kind, EAdNetworkType::E network, int32_t ruleId);
  // The answers, each named by the game's callback that carries it.
  static void Closed(EAdUnitType::E kind, EAdUnitStatus::E status);
  static void Finish(EAdUnitType::E kind);
  static void Reward(bool isFinished);
  static void Before(EAdUnitType::E kind, bool isBeforeShowing);
  // Every event also goes to `listener` (the ad inspector); null: to none.
  using Listener = std::function<void(EAdUnitType::E kind, const Fields& fields)>;
  static void SetListener(Listener listener);

 private:
  static void Emit(EAdUnitType::E kind, const char* op, const Fields& fields);
  static inline Listener s_listener;
};
