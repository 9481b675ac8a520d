#include "sdk/Net/Records/TRate.h"

#include "engine/net/RecordReader.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Net/CrashReports.h"
#include "sdk/SdkSingletons.h"

namespace {
// _RATE_APP_TIME_SHOW_NEXT and _QID: both -1 at the start of every run.
TRate& Applied() {
  static TRate applied;
  static bool registered = false;
  SdkSingletons::AddResetOnce(registered, [] { applied = {}; });
  return applied;
}
}  // namespace

void TRate::Parse(std::string_view _json) {
  TRate rate;
  eng::RecordStatus status = eng::RecordReader::Parse(_json, rate, "TRate");
  if (!status) return CrashReports::Error("TRate", "Parse", "401", status.error);
  rate.Apply();
}

void TRate::Apply() const { Applied() = *this; }

bool TRate::IsRateShow() { return Applied().N < ThreadTimer::GetUnixTimeStampSeconds(); }

int32_t TRate::_qID() { return Applied().Q; }

int32_t TRate::_rateAppTimeShowNext() { return Applied().N; }
