#pragma once
// The scenario answer, and member "Q" of the init answer: one rule queue per
// ad kind. The rules store turns the queues into rules.

#include <string_view>
#include <vector>

#include "engine/net/RecordReader.h"
#include "sdk/Net/Records/TQueueAdUnit.h"

struct TOrvex_Scenario {
  std::vector<TQueueAdUnit> Q;
  bool operator==(const TOrvex_Scenario&) const = default;

  // Reads an answer; on failure `scenario` is left as it was and the status says why.
  static eng::RecordStatus Read(std::string_view _json, TOrvex_Scenario& scenario);
};

template <class Reader>
void Fields(Reader& r, TOrvex_Scenario& s) {
  r.Records("Q", s.Q);
}
