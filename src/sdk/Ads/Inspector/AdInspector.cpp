/*
 * Records recent ad trace events and combines them with the schedulers' present state into one
 * JSON document. Enable installs Record as the trace listener, which files each event under its ad
 * kind. Snapshot then reads the live scheduler of each kind in kKinds, adds the kept events, and
 * WriteDump saves the result to a file. Without Enable a snapshot still shows the schedulers, but
 * gathers no events.
 */
#include "sdk/Ads/Inspector/AdInspector.h"

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/Ads/Scenario/AdTrace.h"
#include "sdk/Ads/Scenario/Scenario.h"
#include "sdk/Ads/Units/ExampleAdUnit.h"
#include "sdk/SdkSingletons.h"

namespace {
using Json = AdInspector::Json;

constexpr EAdUnitType::E kKinds[] = {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD,
                                     EAdUnitType::_GAME_TOP};

Json RuleOf(const ARule& rule) {
  return {{"rule", rule.GetRuleId()},          {"network", EAdNetworkType::ToString(rule.me_adNetworkType)},
          {"price", rule.m_adUnitPrice},       {"showTime", rule.m_showTime},
          {"limit", rule.m_countShowingLimit}, {"count", rule.m_countShowingValue}};
}

// Network and status come from the interface; the rule and the locks are added just for units that
// are an ExampleAdUnit.
Json UnitOf(EAdNetworkType::E network, const IExampleAdUnit& unit) {
  Json j = {{"network", EAdNetworkType::ToString(network)},
            {"status", EAdUnitStatus::GetString(unit._eAdUnitStatus())}};
  if (const auto* example = dynamic_cast<const ExampleAdUnit*>(&unit)) {
    j["rule"] = example->_ruleId();
    Json locks = Json::array();
    // Runs up from 0 until IsPrice refuses a number, so a lock's position in the array is its
    // price.
    for (int32_t price = 0; RequestLock::IsPrice(price); ++price) locks.push_back(example->_lock().IsLock(price));
    j["locks"] = locks;  // by price: low, medium, high
  }
  return j;
}

Json SchedulerOf(const Scenario& scheduler) {
  Json j = {{"installed", scheduler._isInstalled()}};
  Json rules = Json::array();
  for (const auto& rule : scheduler._listRules())
    if (rule) rules.push_back(RuleOf(*rule));
  j["rules"] = rules;
  const AdUnitLoader& slot = scheduler._adUnitLoader();
  // An empty slot is written as JSON null. The countdown is added under the same condition,
  // because indexing a null value by key would turn it into an object.
  j["slot"] = slot._aRule() ? RuleOf(*slot._aRule()) : Json();
  if (slot._aRule()) j["slot"]["countdown"] = slot._showTime();
  Json units = Json::array();
  for (const auto& [network, unit] : scheduler._adUnits())
    if (unit) units.push_back(UnitOf(network, *unit));
  j["units"] = units;
  // retryDue is null when no retry is pending, which keeps it distinct from a due time of 0.
  j["fetch"] = {{"nextDefaults", scheduler._timeNextLoadScenarioLocal()},
                {"nextBackend", scheduler._timeNextLoadScenarioOrvex()},
                {"retryDue", scheduler._retryDue() ? Json(*scheduler._retryDue()) : Json()}};
  return j;
}
}  // namespace

void AdInspector::Enable() {
  // Keeps a repeated call from registering a second reset.
  if (s_enabled) return;
  s_enabled = true;
  AdTrace::SetListener(Record);
  // The listener is removed before the events are cleared, and clearing s_enabled lets Enable
  // install everything again.
  SdkSingletons::AddReset([] {
    AdTrace::SetListener(nullptr);
    s_events.clear();
    s_enabled = false;
    s_openAtStart = false;
  });
}

// Time is rounded to four decimals, so 12.34567 becomes 12.3457. A field named "f" or "t" in the
// incoming event would replace the stamp. Each kind has its own queue, so a busy kind cannot push
// out another's events; past kEventsKept the oldest is dropped.
void AdInspector::Record(EAdUnitType::E kind, const Json& fields) {
  // Stamped as the trace stamps its line, so that the two read alike.
  Json event = {{"f", eng::Time::frameCount()}, {"t", std::round(eng::Time::time() * 1e4) / 1e4}};
  event.update(fields);
  std::deque<Json>& kept = s_events[kind];
  kept.push_back(std::move(event));
  if (kept.size() > kEventsKept) kept.pop_front();
}

Json AdInspector::KindOf(EAdUnitType::E kind) {
  // The cast gives null when there is no scheduler or it is not a Scenario; the kind is then
  // reported with "scheduler" false and its events alone.
  const auto* scheduler = dynamic_cast<const Scenario*>(Schedulers::Of(kind));
  Json j = {{"scheduler", scheduler != nullptr}};
  if (scheduler) j.update(SchedulerOf(*scheduler));
  Json events = Json::array();
  // Uses find because operator[] would add an empty queue for a kind without events.
  if (auto it = s_events.find(kind); it != s_events.end())
    for (const Json& e : it->second) events.push_back(e);
  j["events"] = events;
  return j;
}

Json AdInspector::Snapshot() {
  Json kinds = Json::object();
  // Keys are the GetString texts, such as "Banner" and "gametop".
  for (EAdUnitType::E kind : kKinds) kinds[EAdUnitType::GetString(kind)] = KindOf(kind);
  return {{"f", eng::Time::frameCount()}, {"kinds", kinds}};
}

bool AdInspector::WriteDump(const std::string& path) {
  // An existing dump is overwritten, not appended to.
  std::ofstream out(path, std::ios::trunc);
  out << Snapshot().dump(2) << '\n';
  // Closing flushes the buffered text, so a write that fails at this late point is still seen by
  // the test below.
  out.close();
  if (out) return true;
  eng::Log::Error("ad inspector: cannot write the dump to " + path);
  return false;
}
