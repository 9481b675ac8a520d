#pragma once
// The rules store: turns a backend answer (or, without one, the stored default
// scenarios) into one rule list per ad kind, has every network those rules
// name initialised through the host bridge, and then hands each list to its
// kind's scheduler. A newer list for a kind replaces the one still waiting.
// The first installation first lets the SDK centre finish its start-up,
// through the hook given at creation.

#include <any>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "sdk/Ads/Enums/EAdNetworkInitStatus.h"
#include "sdk/Ads/Enums/EAdNetworkType.h"
#include "sdk/Ads/Enums/EAdUnitType.h"
#include "sdk/Ads/Rules/ARule.h"
#include "sdk/TambroDelegates.h"

class Orvex {
 public:
  // Where an answer came from, for the trace; stored defaults are told apart by the store itself.
  // Unanswered: neither the backend nor its mirror could be reached, or none is configured; the stored
  // defaults are installed without a report, since no answer was there to be wrong.
  enum class Source { Backend, Mirror, Unanswered };

  // Once; a second call does nothing and its hook is ignored.
  static void Create(DL_OnDoneOnDone _onDone);
  static Orvex* _this() { return mi_this; }

  bool _isInitDone() const { return m_isInitDone; }

  // The backend's init answer (at start, and when a scheduler's refresh asks for it again).
  void OnInit(const std::string& _json, EAdUnitType::E _eAdUnitType, Source _source = Source::Backend);
  // A scenario answer, without network initialisation.
  void OnScenarioGet(const std::string& _json, EAdUnitType::E _eAdUnitType, bool _isDefault);
  void ParseScenarioNew(EAdUnitType::E _eAdUnitType, std::string_view _json, bool _isDefault,
                        bool _isAccessPermissionsAddNewNetwotk, Source _source = Source::Backend);
  // A network's initialisation answer, from the host bridge.
  void OnAddNetworkInit(EAdNetworkType::E _eAdNetworkType, bool _isPermissionReceived);
  // The backend's answer to a rewarded event.
  void OnRewardData(const std::string& _json, const std::any& _object);
  void SetInScenarioNewRules(EAdUnitType::E _eAdUnitType);
  void SetInScenarioNewRules2(EAdUnitType::E _eAdUnitType);

  // For tests and the trace: the list waiting for a kind (nullptr when none), and a network's status.
  const RuleList* Waiting(EAdUnitType::E kind) const;
  const AdNetworkInitStatus* NetworkStatus(EAdNetworkType::E network) const;

 private:
  struct WaitingList {
    RuleList rules;
    const char* source;
    uint32_t parse;  // the parse that stored it: within one answer the first queue of a kind counts
  };

  explicit Orvex(DL_OnDoneOnDone onDone) : mDL_onDone(std::move(onDone)) {}
  void StoreRules(EAdUnitType::E kind, RuleList rules, const char* source, bool withNetworks);
  // Asks the bridge for every network not asked yet; whether any network is still unanswered.
  bool AskNetworks();
  bool IsAnyWaitingAnswer() const;
  void InstallWaitingKinds();

  static inline Orvex* mi_this = nullptr;

  DL_OnDoneOnDone mDL_onDone;
  bool m_isInitDone = false;
  std::map<EAdUnitType::E, WaitingList> md_scenarioRulesAdType;
  std::map<EAdNetworkType::E, AdNetworkInitStatus> md_adNetworkInitStatus;
  EAdUnitType::E me_adUnitType = EAdUnitType::_ERROR;
  uint32_t m_parse = 0;  // parses so far
  // Networks asked once already: a later parse waits for their answer instead of asking again.
  std::set<EAdNetworkType::E> m_askedNetworks;
  // Every kind parsed with networks whose installation waits for their answers; one kind alone would lose
  // an earlier parse's kind. Each installs the newest list stored for it by then.
  std::set<EAdUnitType::E> m_kindsWaitingNetworks;
  // Between the hook's call and its continuation the schedulers do not exist yet: installations asked for
  // meanwhile wait for the continuation.
  bool m_isFirstDeliveryPending = false;
  std::set<EAdUnitType::E> m_kindsAfterFirstDelivery;
};
