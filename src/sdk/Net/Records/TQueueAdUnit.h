#pragma once
// The rule queue of one ad kind.

#include <cstdint>
#include <vector>

#include "sdk/Net/Records/TRules.h"

struct TQueueAdUnit {
  int32_t A = 0;          // ad kind, an EAdUnitType value
  std::vector<TRules> R;  // in order
  bool operator==(const TQueueAdUnit&) const = default;
};

template <class Reader>
void Fields(Reader& r, TQueueAdUnit& q) {
  r.Int("A", q.A);
  r.Records("R", q.R);
}
