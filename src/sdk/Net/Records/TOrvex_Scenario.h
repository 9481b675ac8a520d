#pragma once
// The scenario answer, and member "Q" of the init answer: one rule queue per
// ad kind. The rules store turns the queues into rules.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/net/RecordReader.h"
#include "sdk/Ads/Enums/EAdUnitType.h"
#include "sdk/Ads/Rules/ARule.h"
#include "sdk/Net/Records/TQueueAdUnit.h"

struct TOrvex_Scenario {
  std::vector<TQueueAdUnit> Q;
  bool operator==(const TOrvex_Scenario&) const = default;

  // Reads an answer; on failure `scenario` is left as it was and the status says why.
  static eng::RecordStatus Read(std::string_view _json, TOrvex_Scenario& scenario);

  // What one queue may hold; more is cut off with a 401 report, so that a broken backend answer
  // cannot make rule lists of any length.
  static constexpr size_t kRulesPerQueueMax = 1024;
  static constexpr size_t kBlocksPerRuleMax = 64;

  struct Queues {
    std::vector<TQueueAdUnit> list;  // kinds 0..3 in use, in the answer's order
    bool isDefaults = false;         // read from the stored default scenarios
  };
  // The queues of an answer for `_eAdUnitType`. An answer that does not read is reported (402, unless it was
  // a default parse) and replaced by the stored defaults of the banner, interstitial and reward in use; a
  // default parse with no answer reads those at once.
  static Queues ParseScenario(EAdUnitType::E _eAdUnitType, std::string_view _json, bool _isDefault);
  // The rules of one queue, as the facade's switches allow them.
  static RuleList CreateRulesInScenario(const TQueueAdUnit& _queue);
};

template <class Reader>
void Fields(Reader& r, TOrvex_Scenario& s) {
  r.Records("Q", s.Q);
}
