/*
 * Carries reward limits from an answer, or from a record already read, into the local store.
 */
#include "sdk/Net/Records/TOrvex_Reward.h"

#include "engine/net/RecordReader.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/CrashReports.h"

void TOrvex_Reward::Parse(std::string_view _json) {
  TOrvex_Reward reward;
  eng::RecordStatus status = eng::RecordReader::Parse(_json, reward, "TOrvex_Reward");
  if (!status) return CrashReports::Error("TOrvex_Reward", "Parse", "401", status.error);
  reward.Apply();
}

void TOrvex_Reward::Apply() const {
  if (I) return;
  // Without a store the values are dropped, not kept for later.
  if (IdbLocal* store = dbLocal::_this()) store->SetRewardData(D, S, N);
}
