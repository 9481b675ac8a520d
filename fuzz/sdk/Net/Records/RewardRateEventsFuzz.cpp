// The small answers (reward limits, rate timing, events count): any text is
// applied or reported once as a 401 changing nothing; the events count is
// never negative.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "engine/net/RecordReader.h"
#include "engine/storage/Prefs.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/CrashReports.h"
#include "sdk/Net/Records/TEvents.h"
#include "sdk/Net/Records/TOrvex_Reward.h"
#include "sdk/Net/Records/TRate.h"
#include "sdk/SdkSingletons.h"

namespace {

// Takes the place of the crash reporter and turns what it is told into checks. The tally runs over
// the whole process and is not cleared between inputs, so callers compare it with a value taken
// just before.
class Count : public ICrashReporter {
 public:
  void CrashError(const std::string&, const std::string&, const std::string& code, const std::string&) override {
    fuzz::Check(code == "401", "a refused answer reports 401");
    ++errors;
  }
  void CrashWarn(const std::string&, const std::string&, const std::string&, const std::string&) override {
    fuzz::Check(false, "no warnings");
  }
  int errors = 0;
};

Count g_reports;

// The order is max, shown, next, and has to match {r.D, r.S, r.N} in the comparison below.
std::vector<int> Reward() {
  return {eng::Prefs::GetInt(dbLocal::kRewardMaxKey), eng::Prefs::GetInt(dbLocal::kRewardShownKey),
          eng::Prefs::GetInt(dbLocal::kRewardNextKey)};
}

// Reads into a record of the harness's own, to learn what Parse should do with the same text.
template <class T>
bool Reads(const std::string& text, T& record) {
  return eng::RecordReader::Parse(text, record, "Fuzz").ok;
}

// One report when the text does not read, none when it does.
void ReportedOnceWhenRefused(bool reads, int errorsBefore) {
  fuzz::Check(g_reports.errors - errorsBefore == (reads ? 0 : 1), "one report exactly when the text is refused");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  CrashReports::SetReporter(&g_reports);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  // Each input starts from cleared state; otherwise a rate question left by an earlier input would
  // break the -1 expected for a refused text.
  SdkSingletons::ResetAll();
  eng::Prefs::DeleteAll();
  dbLocal::Create();

  const std::vector<int> reward = Reward();
  TOrvex_Reward r;
  bool reads = Reads(text, r);
  // Taken after Reads, so that only reports made by Parse are counted.
  int errors = g_reports.errors;
  TOrvex_Reward::Parse(text);
  ReportedOnceWhenRefused(reads, errors);
  const bool changes = reads && !r.I;
  fuzz::Check(Reward() == (changes ? std::vector<int>{r.D, r.S, r.N} : reward), "the reward data as the answer says");

  TRate rate;
  reads = Reads(text, rate);
  errors = g_reports.errors;
  TRate::Parse(text);
  ReportedOnceWhenRefused(reads, errors);
  fuzz::Check(TRate::_qID() == (reads ? rate.Q : -1), "the rate question as the answer says");

  TEvents events;
  reads = Reads(text, events);
  errors = g_reports.errors;
  const int32_t removed = TEvents::Parse(text);
  ReportedOnceWhenRefused(reads, errors);
  fuzz::Check(removed >= 0, "never a negative count");
  // A Result of 5 must return 5; a Result of -3 or a refused text must return 0.
  fuzz::Check(removed == (reads && events.Result > 0 ? events.Result : 0), "the count as the answer says");
  return 0;
}
