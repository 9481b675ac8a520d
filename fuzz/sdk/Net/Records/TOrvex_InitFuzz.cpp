// The init answer: any text reads and applies, or is refused changing nothing.
// What is applied keeps the store's rules (a session period of at least 10, no
// view size at or below 0), an error text applies nothing, and a record that
// reads writes back to the same values. The same text is read as a scenario,
// as the rules store does.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "engine/net/RecordWriter.h"
#include "engine/storage/Prefs.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/Records/GlobalSettingTargets.h"
#include "sdk/Net/Records/TOrvex_Init.h"
#include "sdk/Net/Records/TOrvex_Scenario.h"
#include "sdk/SdkSingletons.h"

namespace {

int g_calls = 0;

void Positive(std::initializer_list<float> sizes) {
  ++g_calls;
  for (float s : sizes) fuzz::Check(s > 0, "every size handed to the views is above 0");
}

void Fresh() {
  SdkSingletons::ResetAll();
  eng::Prefs::DeleteAll();
  dbLocal::Create();
  GlobalSettingTargets::SetViewSizes(
      [](float a, float b, float c, float d, float e) {
        Positive({a, b, c, d, e});
      },
      [](float a, float b, float c) {
        Positive({a, b, c});
      });
  GlobalSettingTargets::SetContentRating([](int32_t) { ++g_calls; });
  GlobalSettingTargets::SetKidsMode([](bool) { ++g_calls; });
  g_calls = 0;
}

// What applying may change, as one text.
std::string Applied() {
  IdbLocal& s = *dbLocal::_this();
  return std::to_string(s._sessionPeriod()) + "|" + s._domenUrlClick() + "|" + s._domenUrlImage() + "|" +
         s._domenUrlVideo() + "|" + std::to_string(eng::Prefs::GetInt(dbLocal::kRewardMaxKey)) + "|" +
         std::to_string(eng::Prefs::GetInt(dbLocal::kRewardShownKey)) + "|" +
         std::to_string(eng::Prefs::GetInt(dbLocal::kRewardNextKey)) + "|" + std::to_string(TRate::_qID()) + "|" +
         std::to_string(TRate::_rateAppTimeShowNext());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  Fresh();
  const std::string before = Applied();

  TOrvex_Init read;
  const bool reads = eng::RecordReader::Parse(text, read, "Fuzz/TOrvex_Init").ok;
  fuzz::Check(TOrvex_Init::Parse(text) == reads, "Parse is true exactly when the text reads");
  if (!reads || !read.E.empty() || !read.G) {
    fuzz::Check(g_calls == 0, "no targets without global settings");
  } else {
    fuzz::Check(g_calls == 4, "sizes twice, rating and kids mode once each");
  }
  if (!reads || !read.E.empty()) fuzz::Check(Applied() == before, "a refused or failed answer changes nothing");
  fuzz::Check(dbLocal::_this()->_sessionPeriod() >= dbLocal::kSessionPeriodMin, "the session period is at least 10");

  if (reads) {
    const std::string written = eng::RecordWriter::Write(read);
    TOrvex_Init again;
    fuzz::Check(eng::RecordReader::Parse(written, again, "Fuzz/TOrvex_Init").ok, "a written answer reads");
    fuzz::Check(again == read, "a written answer reads to the same values");
  }
  TOrvex_Scenario scenario;
  (void)TOrvex_Scenario::Read(text, scenario);
  return 0;
}
