#pragma once
// The init answer's settings. The same answer is read again as a scenario
// (member "Q") by the rules store.

#include <optional>
#include <string>
#include <string_view>

#include "sdk/Net/Records/TGlobalSetting.h"
#include "sdk/Net/Records/TOrvex_Reward.h"
#include "sdk/Net/Records/TRate.h"

struct TOrvex_Init {
  // Each is applied only when the answer holds it: a record of defaults would turn kids mode off, the
  // rewards off and the rate timing back.
  std::optional<TGlobalSetting> G;
  std::optional<TOrvex_Reward> R;
  std::optional<TRate> A;
  std::string E;  // error text; when not empty nothing is applied
  bool operator==(const TOrvex_Init&) const = default;

  // Reads the answer and applies it: the reward limits, the global settings, the rate timing, in this order.
  // False when it does not read (nothing applied, nothing reported); an answer with an error text is read,
  // not applied, and true.
  static bool Parse(std::string_view _json);
  void Apply() const;
};

template <class Reader>
void Fields(Reader& r, TOrvex_Init& t) {
  r.Record("G", t.G);
  r.Record("R", t.R);
  r.Record("A", t.A);
  r.String("E", t.E);
}
