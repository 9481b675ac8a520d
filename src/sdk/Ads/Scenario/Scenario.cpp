/*
 * Runs the rule queue of one ad kind and fetches a new one when it is used up. SetScenario
 * installs a queue, RunLoadNextAdUnit loads the ad of the first usable rule, and OnShowing counts
 * or removes the head. With no rule left, GetNewScenario reparses the stored defaults or asks the
 * backend, or arms a retry that TickAll later fires. Results come back through Orvex, which calls
 * SetScenario and RunLoadNextAdUnit again; m_installs shows whether that happened.
 */
#include "sdk/Ads/Scenario/Scenario.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"
#include "sdk/Ads/Orvex.h"
#include "sdk/Ads/Scenario/ScenarioTicker.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Net/CrashReports.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/Platforms/Platform.h"
#include "sdk/VivuriDev.h"

namespace {
// An outside network's three ad unit ids for `kind`; none for the own networks.
Scenario::AdUnitsId IdsOf(EAdNetworkType::E network, EAdUnitType::E kind) {
  const AdUnitsData& ids = Platform::GetAdUnitsData();
  switch (network) {
    case EAdNetworkType::_ADMOB:
      return ids.GetAdmob().GetUnitType(kind);
    case EAdNetworkType::_FACEBOOK:
      return ids.GetFacebook().GetUnitType(kind);
    case EAdNetworkType::_ENGINE_ADS:
      return ids.GetEngineAds().GetUnitType(kind);
    case EAdNetworkType::_HUADS:
      return ids.GetHuAds() ? ids.GetHuAds()->GetUnitType(kind) : Scenario::AdUnitsId{};
    case EAdNetworkType::_APPLOVIN:
      return ids.GetAppLovin().GetUnitType(kind);
    case EAdNetworkType::_IRON_SOURCE:
      return ids.GetIronSource().GetUnitType(kind);
    default:
      return {};
  }
}
}  // namespace

Scenario::Scenario(EAdUnitType::E kind)
    : me_adUnitType(kind),
      m_timeNextLoadScenarioOrvex(Now() + _TIMER_NEXT_LOAD_SCENARIO_ORVEX),
      m_timeNextLoadScenarioLocal(Now() + _TIMER_NEXT_LOAD_SCENARIO_LOCAL) {
  s_all.push_back(this);
  ScenarioTicker::Ensure();
  // A first delivery that brings no list for this kind still leaves it a fetch on its timers.
  ArmRetry(m_timeNextLoadScenarioLocal);
}

// Backend callbacks still pending hold a copy of m_alive and test it before they touch the
// scheduler.
Scenario::~Scenario() {
  *m_alive = false;
  std::erase(s_all, this);
}

double Scenario::Now() { return ThreadTimer::GetClockSeconds(); }

bool Scenario::IsKidsMode() {
  IVivuriDev* facade = VivuriDev::mi_this;
  return facade && facade->_isKidsMode();
}

const RuleList& Scenario::_listRules() const {
  static const RuleList none;
  return ml_listRules ? *ml_listRules : none;
}

void Scenario::SetScenario(RuleList _rules) {
  ml_listRules.emplace();
  mc_adUnitLoader.Clear();
  // The queue is live again: a fetch still waiting would only replace it.
  m_taskWaitingGetNewScenario.reset();
  ++m_installs;
  for (auto& rule : _rules) {
    // Null rules are left out here, which lets the other methods dereference the entries without a
    // test.
    if (!rule) continue;
    const EAdNetworkType::E network = rule->me_adNetworkType;
    if (!md_adUnitExample.contains(network))
      md_adUnitExample[network] = CreateTemplateAdUnit(network, IdsOf(network, me_adUnitType));
    ml_listRules->push_back(std::move(rule));
  }
}

IExampleAdUnit* Scenario::UnitOf(EAdNetworkType::E network) const {
  auto it = md_adUnitExample.find(network);
  return it == md_adUnitExample.end() ? nullptr : it->second.get();
}

// Removes heads that are used up or have no unit until a usable one is in front. The rule returned
// stays in the queue, where OnShowing expects it as the head.
std::shared_ptr<ARule> Scenario::NextRule() {
  while (ml_listRules && !ml_listRules->empty()) {
    std::shared_ptr<ARule> head = ml_listRules->front();
    IExampleAdUnit* unit = UnitOf(head->me_adNetworkType);
    if (head->HasShowings() && unit) {
      mc_adUnitLoader.SetAdUnit(unit);
      return head;
    }
    ml_listRules->erase(ml_listRules->begin());
  }
  return nullptr;
}

void Scenario::GiveUpShownAd() {
  mc_adUnitLoader.OnTimerFinish();
  RunLoadNextAdUnit();
}

void Scenario::RunLoadNextAdUnit() {
  if (std::shared_ptr<ARule> rule = NextRule()) return mc_adUnitLoader.RunLoader(std::move(rule));
  GetNewScenario();
}

void Scenario::OnShowing(bool _isFailedToLoad) {
  if (!ml_listRules || ml_listRules->empty()) return;
  try {
    ARule& head = *ml_listRules->front();
    bool remove = _isFailedToLoad;
    // A failed load removes the head uncounted. With limit 3 and a count of 0, showings bring the
    // value to 1, 2 and 3, and the third removes the rule. Without a limit, a cross-promotion rule
    // goes after one showing, while another network's stays at the head.
    if (!remove && head.m_countShowingLimit >= 0) {
      ++head.m_countShowingValue;
      remove = head.m_countShowingLimit == 0 || head.m_countShowingValue >= head.m_countShowingLimit;
    } else if (!remove) {
      remove = head.me_adNetworkType == EAdNetworkType::_CROSS_PROMOTION;
    }
    if (remove) ml_listRules->erase(ml_listRules->begin());
  } catch (const std::exception& e) {
    CrashReports::Error("Scenario", "OnShowing: " + EAdUnitType::ToString(me_adUnitType), "401", e.what());
  }
}

void Scenario::RemovedRules() {
  if (ml_listRules) std::erase_if(*ml_listRules, [](const auto& rule) { return !rule->HasShowings(); });
}

void Scenario::GetNewScenario() {
  if (m_taskWaitingGetNewScenario) {
    CrashReports::Error("Scenario", "GetNewScenario TWO ", "421",
                        "try two scenario me_adUnitType = " + EAdUnitType::ToString(me_adUnitType));
    return;
  }
  const double now = Now();
  // The earlier deadline decides; on a tie the backend's turn comes.
  if (m_timeNextLoadScenarioLocal < m_timeNextLoadScenarioOrvex) {
    if (now <= m_timeNextLoadScenarioLocal) return ArmRetry(m_timeNextLoadScenarioLocal);
    // Moved on before the fetch: the reparse can lead back here through RunLoadNextAdUnit when the
    // new queue has nothing to show, and the old deadline would start it again at once.
    m_timeNextLoadScenarioLocal = now + _TIMER_NEXT_LOAD_SCENARIO_LOCAL;
    return ReparseDefaults();
  }
  if (now <= m_timeNextLoadScenarioOrvex) return ArmRetry(m_timeNextLoadScenarioOrvex);
  m_timeNextLoadScenarioOrvex = now + _TIMER_NEXT_LOAD_SCENARIO_ORVEX;
  AskBackend();
}

void Scenario::TraceFetch(const char* source) const {
  eng::EventTrace::Emit("fetch", {{"kind", EAdUnitType::GetString(me_adUnitType)}, {"source", source}});
}

void Scenario::ReparseDefaults() {
  TraceFetch("defaults");
  const uint64_t installs = m_installs;
  if (Orvex* rules = Orvex::_this()) rules->ParseScenarioNew(me_adUnitType, "", true, false);
  ReArmIfNothingCame(installs);
}

void Scenario::AskBackend() {
  INetRequest* net = NetRequest::_this();
  Orvex* rules = Orvex::_this();
  if (!net || !rules) {
    eng::Log::Warning("SDK: no backend client for the " + EAdUnitType::GetString(me_adUnitType) + " scenario");
    return ReArmIfNothingCame(m_installs);
  }
  const EAdUnitType::E kind = me_adUnitType;
  // Read before the request goes out, so that the callback can tell whether its answer led to an
  // installation.
  const uint64_t installs = m_installs;
  auto answered = [this, alive = m_alive, installs](auto install) {
    return [this, alive, installs, install](const std::string& answer, const std::any&) {
      if (!*alive) return;
      if (Orvex* store = Orvex::_this()) install(*store, answer);
      ReArmIfNothingCame(installs);
    };
  };
  // Until an init answer has been parsed with success, the init request is repeated, and its
  // answer may also ask for networks; afterwards the scenario alone is fetched.
  TraceFetch(rules->_isInitDone() ? "backend" : "init");
  if (rules->_isInitDone())
    net->OrvexScenarioGet(answered([kind](Orvex& store, const std::string& answer) {
                            store.ParseScenarioNew(kind, answer, false, false);
                          }),
                          kind, true);
  else
    net->OrvexInit(answered([kind](Orvex& store, const std::string& answer) { store.OnInit(answer, kind); }), kind, "",
                   true);
}

// Networks that have not answered delay an installation past this check; the retry armed then is
// dropped by SetScenario when the list arrives.
void Scenario::ReArmIfNothingCame(uint64_t installsBefore) {
  if (m_installs != installsBefore) return;
  ArmRetry(std::min(m_timeNextLoadScenarioLocal, m_timeNextLoadScenarioOrvex));
}

void Scenario::ArmRetry(double awaited) {
  // One second past the deadline, since GetNewScenario still waits when now equals it: a deadline
  // of 100 gives a retry at 101. An earlier retry already armed is kept.
  const double due = awaited + 1;
  if (!m_taskWaitingGetNewScenario || due < *m_taskWaitingGetNewScenario) m_taskWaitingGetNewScenario = due;
}

void Scenario::Tick(double now) {
  if (!m_taskWaitingGetNewScenario || now < *m_taskWaitingGetNewScenario) return;
  // Cleared first, or GetNewScenario would take the retry as still waiting, report it and fetch
  // nothing.
  m_taskWaitingGetNewScenario.reset();
  RunLoadNextAdUnit();
}

void Scenario::TickAll() {
  const double now = Now();
  // Walks a copy, because constructing a scheduler during a tick adds to s_all and could
  // invalidate the iteration.
  for (Scenario* scheduler : std::vector<Scenario*>(s_all)) scheduler->Tick(now);
}
