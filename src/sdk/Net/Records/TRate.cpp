/*
 * Holds the last applied rate timing in one shared state and answers from it whether the offer may
 * show. Apply replaces that state, Shown shuts it, and the getters read it.
 */
#include "sdk/Net/Records/TRate.h"

#include "engine/net/RecordReader.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Net/CrashReports.h"
#include "sdk/SdkSingletons.h"

namespace {
struct Window {
  TRate applied;  // _RATE_APP_TIME_SHOW_NEXT and _QID: both -1 at the start of every run
  bool shownSinceApplied = false;
};

Window& State() {
  static Window state;
  static bool registered = false;
  SdkSingletons::AddResetOnce(registered, [] { state = {}; });
  return state;
}

const TRate& Applied() { return State().applied; }
}  // namespace

void TRate::Parse(std::string_view _json) {
  TRate rate;
  eng::RecordStatus status = eng::RecordReader::Parse(_json, rate, "TRate");
  if (!status) return CrashReports::Error("TRate", "Parse", "401", status.error);
  rate.Apply();
}

void TRate::Apply() const { State() = {*this, false}; }

// The comparison is strict: with N at 100, second 100 still refuses and 101 allows. The starting
// -1 has already passed.
bool TRate::IsRateShow() { return !State().shownSinceApplied && Applied().N < ThreadTimer::GetUnixTimeStampSeconds(); }

void TRate::Shown() { State().shownSinceApplied = true; }

int32_t TRate::_qID() { return Applied().Q; }

int32_t TRate::_rateAppTimeShowNext() { return Applied().N; }
