#pragma once
// The rate-the-app timing: member "A" of the init answer, and the whole answer
// of the rate-app report. What was applied last holds for the rest of the run.
// Once the dialog has shown, the window stays shut until an answer is applied:
// without a backend, or with a failing report, "N" would never move and the
// dialog would come after every patient.

#include <cstdint>
#include <string_view>

struct TRate {
  int32_t N = -1;  // Unix second after which the rate offer may show again
  int32_t Q = -1;  // rate question id, sent back with the rate-app report
  bool operator==(const TRate&) const = default;

  // Reads and applies the rate-app report's answer (the empty text when the request failed); one that does
  // not read is reported and changes nothing.
  static void Parse(std::string_view _json);
  void Apply() const;

  // Whether the applied "N" has passed and no dialog has shown since it was applied; true until an
  // answer sets a later one or the dialog shows.
  static bool IsRateShow();
  // The dialog has shown: the window is shut until the next applied answer, at most for this run.
  static void Shown();
  static int32_t _qID();
  static int32_t _rateAppTimeShowNext();
};

template <class Reader>
void Fields(Reader& r, TRate& t) {
  r.Int("N", t.N);
  r.Int("Q", t.Q);
}
