#pragma once
// The reward limits: member "R" of the init answer, and the whole answer of
// the reward event.

#include <cstdint>
#include <string_view>

struct TOrvex_Reward {
  bool I = false;  // ignore: applying changes nothing
  int32_t D = 0;   // rewards allowed per day
  int32_t S = 0;   // rewards shown in the current 24 hours
  int32_t N = 0;   // second from which the next reward is available
  bool operator==(const TOrvex_Reward&) const = default;

  // Reads and applies an answer; one that does not read is reported and changes nothing.
  static void Parse(std::string_view _json);
  // Writes the three values to the local store, unless ignored.
  void Apply() const;
};

template <class Reader>
void Fields(Reader& r, TOrvex_Reward& t) {
  r.Bool("I", t.I);
  r.Int("D", t.D);
  r.Int("S", t.S);
  r.Int("N", t.N);
}
