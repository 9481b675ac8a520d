#pragma once
// The answer to an events batch: how many of its records the collector took.

#include <cstdint>
#include <string_view>

struct TEvents {
  int32_t Result = 0;
  bool operator==(const TEvents&) const = default;

  // The number of records to remove from the head of the events list: "Result", 0 when it is negative;
  // an answer that does not read is reported and counts as 0.
  static int32_t Parse(std::string_view _json);
};

template <class Reader>
void Fields(Reader& r, TEvents& t) {
  r.Int("Result", t.Result);
}
