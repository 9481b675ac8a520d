/*
 * Parses answers into rule lists, keeps them in md_scenarioRulesAdType and installs them in the
 * schedulers. OnInit and OnScenarioGet both lead to ParseScenarioNew; with networks allowed,
 * installation waits until the last open network answer reaches OnAddNetworkInit.
 * SetInScenarioNewRules holds the first delivery back behind the start-up hook, and
 * SetInScenarioNewRules2 does the hand-over. A scheduler may parse again from inside it, so the
 * list and flags concerned are updated before the call goes out.
 */
#include "sdk/Ads/Orvex.h"

#include <vector>

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"
#include "sdk/Ads/AdsTargets.h"
#include "sdk/Ads/IAdsBridge.h"
#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/CrashReports.h"
#include "sdk/Net/Records/TOrvex_Init.h"
#include "sdk/Net/Records/TOrvex_Reward.h"
#include "sdk/Net/Records/TOrvex_Scenario.h"
#include "sdk/SdkSingletons.h"

namespace {
constexpr EAdUnitType::E kInstallOrder[] = {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD,
                                            EAdUnitType::_GAME_TOP};

// isDefaults overrides the source the caller gave. WaitingList keeps the bare pointer, so the text
// returned has to outlive it, as string literals do.
const char* SourceText(Orvex::Source source, bool isDefaults) {
  if (isDefaults) return "defaults";
  return source == Orvex::Source::Mirror ? "mirror" : "backend";
}
}  // namespace

void Orvex::Create(DL_OnDoneOnDone _onDone) {
  if (mi_this) return;
  mi_this = new Orvex(std::move(_onDone));
  SdkSingletons::AddReset([] {
    delete mi_this;
    mi_this = nullptr;
  });
}

void Orvex::OnInit(const std::string& _json, EAdUnitType::E _eAdUnitType, Source _source) {
  // An empty answer leaves m_isInitDone as it was, so it does not undo an earlier success.
  if (!_json.empty()) m_isInitDone = TOrvex_Init::Parse(_json);
  if (IdbLocal* store = dbLocal::_this()) {
    AdsTargets::UrlDomins(store->_domenUrlImage(), store->_domenUrlVideo());
    AdsTargets::UrlClick(store->_domenUrlClick());
    AdsTargets::SessionPeriod(store->_sessionPeriod());
  }
  ParseScenarioNew(_eAdUnitType, _json, _source == Source::Unanswered, true, _source);
}

void Orvex::OnScenarioGet(const std::string& _json, EAdUnitType::E _eAdUnitType, bool _isDefault) {
  ParseScenarioNew(_eAdUnitType, _json, _isDefault, false);
}

void Orvex::ParseScenarioNew(EAdUnitType::E _eAdUnitType, std::string_view _json, bool _isDefault,
                             bool _isAccessPermissionsAddNewNetwotk, Source _source) {
  const bool withNetworks = _isAccessPermissionsAddNewNetwotk;
  ++m_parse;
  if (withNetworks) {
    me_adUnitType = _eAdUnitType;
    m_kindsWaitingNetworks.insert(_eAdUnitType);
  }
  TOrvex_Scenario::Queues queues = TOrvex_Scenario::ParseScenario(_eAdUnitType, _json, _isDefault);
  const char* source = SourceText(_source, queues.isDefaults);
  for (const TQueueAdUnit& queue : queues.list) {
    if (queue.R.empty()) continue;
    RuleList rules = TOrvex_Scenario::CreateRulesInScenario(queue);
    if (!rules.empty()) StoreRules(EAdUnitType::GetName(queue.A), std::move(rules), source, withNetworks);
  }
  // True means that the installation is left to OnAddNetworkInit, or was already made by it during
  // the call; going on here could install before the networks have answered.
  if (withNetworks && AskNetworks()) return;
  if (withNetworks) m_kindsWaitingNetworks.erase(_eAdUnitType);
  SetInScenarioNewRules(_eAdUnitType);
  me_adUnitType = EAdUnitType::_ERROR;
}

void Orvex::StoreRules(EAdUnitType::E kind, RuleList rules, const char* source, bool withNetworks) {
  auto waiting = md_scenarioRulesAdType.find(kind);
  // The parse number separates two cases of a list already waiting. During parse 5, a list stored
  // by parse 4 gives way to the new one, while a list stored by parse 5 itself stays and the
  // second queue is dropped.
  if (waiting != md_scenarioRulesAdType.end() && waiting->second.parse == m_parse) {
    eng::Log::Info(eng::Log::Cat("SDK: a second ", EAdUnitType::GetString(kind), " queue in one answer is ignored"));
    return;
  }
  if (withNetworks)
    for (const auto& rule : rules) md_adNetworkInitStatus.try_emplace(rule->me_adNetworkType);
  // The newest answer wins: an older list still waiting (for network answers, or left by a parse for
  // another kind) would otherwise hold the child on stale rules until the next refresh.
  if (waiting != md_scenarioRulesAdType.end())
    eng::Log::Info(eng::Log::Cat("SDK: a newer ", EAdUnitType::GetString(kind), " rule list (", source,
                                 ") replaces the one waiting to be installed"));
  md_scenarioRulesAdType.insert_or_assign(kind, WaitingList{std::move(rules), source, m_parse});
}

bool Orvex::AskNetworks() {
  // Collected first, so that answers arriving inside the loop below, as they do without a bridge,
  // cannot change the statuses while this walk reads them.
  std::vector<EAdNetworkType::E> toAsk;
  for (const auto& [network, status] : md_adNetworkInitStatus)
    if (status._eAdNetworkInitStatus() == EAdNetworkInitStatus::_WAITING_ANSWER && !m_askedNetworks.contains(network))
      toAsk.push_back(network);
  for (EAdNetworkType::E network : toAsk) {
    m_askedNetworks.insert(network);
    if (IAdsBridge* bridge = IAdsBridge::mi_this) {
      bridge->AddNetworkInit(network);
    } else {
      // No plug-in to ask: its rules stay and fail to load in the ordinary way.
      eng::Log::Warning("SDK: no host bridge; " + EAdNetworkType::ToString(network) + " is not initialised");
      OnAddNetworkInit(network, false);
    }
  }
  // When the networks were answered inside the loop, nothing is waiting any more, yet
  // OnAddNetworkInit has already started the installation; the first test makes the caller stop in
  // that case too.
  return !toAsk.empty() || IsAnyWaitingAnswer();
}

bool Orvex::IsAnyWaitingAnswer() const {
  for (const auto& [network, status] : md_adNetworkInitStatus)
    if (status._eAdNetworkInitStatus() == EAdNetworkInitStatus::_WAITING_ANSWER) return true;
  return false;
}

// Records the answer, granted or refused, without touching the rule lists. With two networks open,
// the first answer changes just its own status and the second starts the installation.
void Orvex::OnAddNetworkInit(EAdNetworkType::E _eAdNetworkType, bool _isPermissionReceived) {
  md_adNetworkInitStatus[_eAdNetworkType].SetStatus(_isPermissionReceived);
  if (!IsAnyWaitingAnswer()) InstallWaitingKinds();
}

void Orvex::InstallWaitingKinds() {
  if (m_kindsWaitingNetworks.empty()) return;
  // One waiting kind is installed by name; with two or more, _SELECT makes SetInScenarioNewRules2
  // go through the whole install order.
  EAdUnitType::E kind = m_kindsWaitingNetworks.size() == 1 ? *m_kindsWaitingNetworks.begin() : EAdUnitType::_SELECT;
  m_kindsWaitingNetworks.clear();
  me_adUnitType = EAdUnitType::_ERROR;
  SetInScenarioNewRules(kind);
}

void Orvex::SetInScenarioNewRules(EAdUnitType::E _eAdUnitType) {
  if (m_isFirstDeliveryPending) {
    m_kindsAfterFirstDelivery.insert(_eAdUnitType);
    return;
  }
  if (!mDL_onDone) return SetInScenarioNewRules2(_eAdUnitType);
  m_isFirstDeliveryPending = true;
  CallOnce(mDL_onDone, [this, _eAdUnitType] {
    if (!m_isFirstDeliveryPending) return;  // a continuation called twice
    // Lowered before installing: a parse begun by a scheduler below must go straight through, not
    // be parked in m_kindsAfterFirstDelivery.
    m_isFirstDeliveryPending = false;
    SetInScenarioNewRules2(_eAdUnitType);
    std::set<EAdUnitType::E> later = std::move(m_kindsAfterFirstDelivery);
    m_kindsAfterFirstDelivery.clear();
    for (EAdUnitType::E kind : later) SetInScenarioNewRules2(kind);
  });
}

void Orvex::SetInScenarioNewRules2(EAdUnitType::E _eAdUnitType) {
  for (EAdUnitType::E kind : kInstallOrder) {
    if (_eAdUnitType != EAdUnitType::_SELECT && _eAdUnitType != kind) continue;
    auto it = md_scenarioRulesAdType.find(kind);
    if (it == md_scenarioRulesAdType.end()) continue;
    // Taken out first: the scheduler may parse again at once, and the old list must not block the new one.
    WaitingList waiting = std::move(it->second);
    md_scenarioRulesAdType.erase(it);
    // Traced before the hand-over, because SetScenario takes the rules by move and "n" would then
    // read 0.
    eng::EventTrace::Emit(
        "rules", {{"kind", EAdUnitType::GetString(kind)}, {"n", waiting.rules.size()}, {"source", waiting.source}});
    IScenario* scheduler = Schedulers::Of(kind);
    if (!scheduler) {
      eng::Log::Warning("SDK: no " + EAdUnitType::GetString(kind) + " scheduler; its rules are dropped");
      continue;
    }
    scheduler->SetScenario(std::move(waiting.rules));
    scheduler->RunLoadNextAdUnit();
  }
}

void Orvex::OnRewardData(const std::string& _json, const std::any&) {
  if (_json.empty()) return CrashReports::Error("Orvex", "OnRewardData", "403", "_json.Length = 0");
  TOrvex_Reward::Parse(_json);
}

// The pointer leads into the stored entry, which installing the kind erases, so it must not be
// kept across a delivery.
const RuleList* Orvex::Waiting(EAdUnitType::E kind) const {
  auto it = md_scenarioRulesAdType.find(kind);
  return it == md_scenarioRulesAdType.end() ? nullptr : &it->second.rules;
}

const AdNetworkInitStatus* Orvex::NetworkStatus(EAdNetworkType::E network) const {
  auto it = md_adNetworkInitStatus.find(network);
  return it == md_adNetworkInitStatus.end() ? nullptr : &it->second;
}
