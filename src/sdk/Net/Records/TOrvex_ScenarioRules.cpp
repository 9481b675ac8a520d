// Rule building from the scenario queues (the reading is in TOrvex_Scenario.cpp).
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "sdk/Ads/AdsSwitches.h"
#include "sdk/Ads/Enums/EAdUnitPrice.h"
#include "sdk/Ads/Rules/RuleCross.h"
#include "sdk/Ads/Rules/RuleGameTop.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/CrashReports.h"
#include "sdk/Net/Records/TOrvex_Scenario.h"
#include "sdk/VivuriDev.h"

namespace {

constexpr EAdUnitType::E kDefaultKinds[] = {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD};

void Report401(const std::string& method, const std::string& message) {
  CrashReports::Error("TOrvex_Scenario", method, "401", message);
}

// The range test comes first, so the switches are asked only about kinds from the banner to the
// game top.
bool IsTaken(const TQueueAdUnit& queue) {
  auto kind = EAdUnitType::GetName(queue.A);
  return kind >= EAdUnitType::_BANNER && kind <= EAdUnitType::_GAME_TOP &&
         AdsSwitches::IsUse(VivuriDev::_thisGet(), kind);
}

// Moves the accepted queues over in their order. Those entries of `from` are left moved-from, so
// callers must not read them afterwards.
void TakeInUse(std::vector<TQueueAdUnit>& from, std::vector<TQueueAdUnit>& to) {
  for (TQueueAdUnit& queue : from)
    if (IsTaken(queue)) to.push_back(std::move(queue));
}

// _SELECT counts as well, though it is not in the list: the fallback loads the defaults of all
// listed kinds in use, whichever kind was asked for.
bool HasDefaults(EAdUnitType::E kind) {
  return kind == EAdUnitType::_SELECT ||
         std::find(std::begin(kDefaultKinds), std::end(kDefaultKinds), kind) != std::end(kDefaultKinds);
}

// The stored default queues of the banner, interstitial and reward in use, in this order.
std::vector<TQueueAdUnit> StoredDefaults() {
  std::vector<TQueueAdUnit> queues;
  IdbLocal* store = dbLocal::_this();
  if (!store) return queues;
  for (EAdUnitType::E kind : kDefaultKinds) {
    if (!AdsSwitches::IsUse(VivuriDev::_thisGet(), kind)) continue;
    // A list of one lets the stored queue go through TakeInUse, which checks the queue's own A,
    // not the kind it was stored under.
    std::vector<TQueueAdUnit> one(1);
    eng::RecordStatus status = eng::RecordReader::Parse(store->GetScenarioRules(kind), one[0], "TQueueAdUnit");
    if (!status) {
      Report401("ParseScenario", "stored " + EAdUnitType::GetString(kind) + " scenario: " + status.error);
      // One unreadable scenario does not stop the loop; the other kinds still load.
      continue;
    }
    TakeInUse(one, queues);
  }
  return queues;
}

// The stored defaults in use when a parse of `kind` falls back on them; none for the game top.
TOrvex_Scenario::Queues DefaultQueues(EAdUnitType::E kind) {
  TOrvex_Scenario::Queues queues;
  if (!HasDefaults(kind)) return queues;
  queues.list = StoredDefaults();
  // Set even when the list comes back empty, for example without a store.
  queues.isDefaults = true;
  return queues;
}

// What one queue's building had to cut or skip, reported once per queue.
struct Cuts {
  size_t rules = 0;            // rules in the queue when above the cap
  size_t rulesManyBlocks = 0;  // rules whose creatives were cut to the cap
  size_t badPrices = 0;        // rules skipped for a price outside 0..2

  // Each sort of cut gives at most one report with its count, so a queue full of bad rules does
  // not send one report per rule.
  void Report(const TQueueAdUnit& queue) const {
    const std::string where = "queue " + std::to_string(queue.A) + ": ";
    if (rules > 0)
      Report401("CreateRulesInScenario", eng::Log::Cat(where, rules, " rules, only the first ",
                                                       TOrvex_Scenario::kRulesPerQueueMax, " are read"));
    if (rulesManyBlocks > 0)
      Report401("CreateRulesInScenario",
                eng::Log::Cat(where, rulesManyBlocks, " rules with more than ", TOrvex_Scenario::kBlocksPerRuleMax,
                              " creatives, only their first ", TOrvex_Scenario::kBlocksPerRuleMax, " are read"));
    if (badPrices > 0)
      Report401("CreateRulesInScenario", eng::Log::Cat(where, badPrices, " rules with a price outside 0..2 skipped"));
  }
};

// Reads the texts and flags of the rule itself, not its creatives; its L, S and P have no effect
// here.
std::shared_ptr<ARule> GameTopRule(const TRules& r) {
  auto rule = std::make_shared<RuleGameTop>();
  rule->me_adNetworkType = EAdNetworkType::_GAME_OFFERS;
  rule->m_countShowingLimit = -1;
  rule->m_showTime = 0;
  rule->m_adUnitPrice = 0;
  rule->m_ruleCrossData.SetDataFromGameTop(r.Y, r.C, r.I, r.T, r.D, r.iP, r.iB);
  return rule;
}

// Builds the rule for one creative. Id and show time come from the shared rule, while L, V and P
// are not copied: every creative starts at 0 showings with a limit of 1 and the high price.
std::shared_ptr<ARule> CrossRule(const TRules& r, const TBlock& b) {
  auto rule = std::make_shared<RuleCross>();
  rule->me_adNetworkType = EAdNetworkType::_CROSS_PROMOTION;
  rule->m_ruleId = r.U;
  rule->m_showTime = r.S;
  rule->m_countShowingValue = 0;
  rule->m_countShowingLimit = 1;
  rule->m_adUnitPrice = EAdUnitPrice::_HIGH;
  RuleCrossData& d = rule->m_ruleCrossData;
  d.m_tambroAdId = b.Y;
  d.m_urlClick = b.C;
  d.m_urlScreen = b.S;
  d.m_urlIcon = b.I;
  d.m_urlVideo = b.V;
  d.m_title = b.T;
  d.m_description = b.D;
  return rule;
}

std::shared_ptr<ARule> OtherRule(const TRules& r) {
  auto rule = std::make_shared<RuleOther>();
  rule->me_adNetworkType = EAdNetworkType::GetName(r.A);
  rule->m_ruleId = r.U;
  rule->m_showTime = r.S;
  rule->m_adUnitPrice = r.P;
  rule->m_countShowingLimit = r.L;
  rule->m_countShowingValue = r.V;
  return rule;
}

// Only a limit of exactly 0 is refused, so a negative one passes. Game offers are refused because
// they are built by GameTopRule, from the game-top queue alone.
bool IsRuleTaken(const TRules& r) {
  EAdNetworkType::E network = EAdNetworkType::GetName(r.A);
  return network != EAdNetworkType::_ERROR && r.L != 0 && network != EAdNetworkType::_GAME_OFFERS &&
         AdsSwitches::IsNetworkOn(VivuriDev::_thisGet(), network);
}

void AddRule(const TRules& r, RuleList& rules, Cuts& cuts) {
  if (!IsRuleTaken(r)) return;
  if (EAdNetworkType::GetName(r.A) == EAdNetworkType::_CROSS_PROMOTION) {
    // With 70 creatives the first 64 become rules and the rule is counted once as cut; with none,
    // nothing is added.
    size_t blocks = std::min(r.B.size(), TOrvex_Scenario::kBlocksPerRuleMax);
    if (blocks < r.B.size()) ++cuts.rulesManyBlocks;
    for (size_t j = 0; j < blocks; ++j) rules.push_back(CrossRule(r, r.B[j]));
    // Leaves before the price test, since CrossRule sets its own price and P does not matter.
    return;
  }
  // The price picks one of three ad unit ids and locks; any other value would pick none.
  if (EAdUnitPrice::GetName(r.P) == EAdUnitPrice::_ERROR) {
    ++cuts.badPrices;
    return;
  }
  rules.push_back(OtherRule(r));
}

}  // namespace

TOrvex_Scenario::Queues TOrvex_Scenario::ParseScenario(EAdUnitType::E _eAdUnitType, std::string_view _json,
                                                       bool _isDefault) {
  // A default parse without an answer asks for the stored defaults: an empty text is not a bad answer.
  if (_isDefault && _json.empty()) return DefaultQueues(_eAdUnitType);
  TOrvex_Scenario scenario;
  eng::RecordStatus status = Read(_json, scenario);
  if (status) {
    Queues queues;
    // An answer that reads is final: when no queue in it is in use, the list stays empty and the
    // stored defaults are not loaded.
    TakeInUse(scenario.Q, queues.list);
    return queues;
  }
  if (!_isDefault)
    CrashReports::Error("TOrvex_Scenario", "ParseScenario : " + EAdUnitType::ToString(_eAdUnitType), "402",
                        eng::Log::Cat(status.error, " :: _json.count = ", _json.size()));
  return DefaultQueues(_eAdUnitType);
}

RuleList TOrvex_Scenario::CreateRulesInScenario(const TQueueAdUnit& _queue) {
  RuleList rules;
  Cuts cuts;
  size_t count = std::min(_queue.R.size(), kRulesPerQueueMax);
  // Holds the full size, not the excess: 1500 rules give 1500 here and 1024 are read. At 1024 or
  // fewer it stays 0, which means no report.
  if (count < _queue.R.size()) cuts.rules = _queue.R.size();
  if (EAdUnitType::GetName(_queue.A) == EAdUnitType::_GAME_TOP) {
    const IVivuriDevGet* facade = VivuriDev::_thisGet();
    // With no facade, or with game offers off, the list stays empty. Otherwise every rule read is
    // taken without AddRule's tests, so a limit of 0 does not skip it here.
    if (facade && facade->_isGameOffers()) {
      rules.reserve(count);
      for (size_t i = 0; i < count; ++i) rules.push_back(GameTopRule(_queue.R[i]));
    }
  } else {
    // Only a starting size: skipped rules leave the list shorter, and a cross-promotion rule with
    // 3 creatives adds three entries.
    rules.reserve(count);
    for (size_t i = 0; i < count; ++i) AddRule(_queue.R[i], rules, cuts);
  }
  // Comes after both branches, so a game-top queue above the cap is reported too, even when no
  // rule was built from it.
  cuts.Report(_queue);
  return rules;
}
