#include "sdk/Ads/dbLocal.h"

#include <algorithm>
#include <cstdint>

#include "engine/storage/Prefs.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/SdkSingletons.h"

using eng::Prefs;

namespace {
int32_t SessionPeriodToStore(int32_t seconds) { return std::max(seconds, dbLocal::kSessionPeriodMin); }

// The three reward values change together; one save keeps them together in the file.
void PutRewardData(int32_t max, int32_t shown, int32_t next) {
  Prefs::store().SetInt(dbLocal::kRewardMaxKey, max);
  Prefs::store().SetInt(dbLocal::kRewardShownKey, shown);
  Prefs::store().SetInt(dbLocal::kRewardNextKey, next);
}
}  // namespace

void dbLocal::Create() {
  if (mi_this) return;
  mi_this = new dbLocal();
  SdkSingletons::AddReset([] {
    delete mi_this;
    mi_this = nullptr;
  });
}

dbLocal::dbLocal() {
  if (!Prefs::HasKey(kFirstRunKey)) WriteFirstRun();
}

// Written in one save: a process killed during the first run leaves all of it or none, and the next run
// writes it again.
void dbLocal::WriteFirstRun() {
  eng::PrefsStore& store = Prefs::store();
  store.SetInt(kFirstRunKey, 0);
  store.SetInt(kSessionPeriodKey, SessionPeriodToStore(kFirstSessionPeriod));
  store.SetInt(kVideoVolumeKey, kFirstVideoVolume);
  store.SetString(ScenarioKey(EAdUnitType::_BANNER), kFirstBannerRules);
  store.SetString(ScenarioKey(EAdUnitType::_INTERSTITIAL), kFirstInterstitialRules);
  store.SetString(ScenarioKey(EAdUnitType::_REWARD), kFirstRewardRules);
  PutRewardData(kFirstRewardMax, kFirstRewardShown, 0);
  Prefs::Save();
}

bool dbLocal::_firstStart() const { return !Prefs::HasKey(kFirstStartKey); }
void dbLocal::_firstStart(bool) { Prefs::SetInt(kFirstStartKey, 0); }

std::string dbLocal::_clientID() const { return Prefs::GetString(kClientIdKey); }
void dbLocal::_clientID(const std::string& id) { Prefs::SetString(kClientIdKey, id); }

int32_t dbLocal::_sessionPeriod() const { return Prefs::GetInt(kSessionPeriodKey, kSessionPeriodMin); }
void dbLocal::_sessionPeriod(int32_t seconds) { Prefs::SetInt(kSessionPeriodKey, SessionPeriodToStore(seconds)); }

int32_t dbLocal::_videoVolume() const { return Prefs::GetInt(kVideoVolumeKey, kFirstVideoVolume); }
void dbLocal::_videoVolume(int32_t volume) { Prefs::SetInt(kVideoVolumeKey, volume); }

std::string dbLocal::_domenUrlClick() const { return Prefs::GetString(kUrlClickKey); }
void dbLocal::_domenUrlClick(const std::string& url) { Prefs::SetString(kUrlClickKey, url); }
std::string dbLocal::_domenUrlImage() const { return Prefs::GetString(kUrlImageKey); }
void dbLocal::_domenUrlImage(const std::string& url) { Prefs::SetString(kUrlImageKey, url); }
std::string dbLocal::_domenUrlVideo() const { return Prefs::GetString(kUrlVideoKey); }
void dbLocal::_domenUrlVideo(const std::string& url) { Prefs::SetString(kUrlVideoKey, url); }

std::string dbLocal::GetScenarioRules(EAdUnitType::E kind) const { return Prefs::GetString(ScenarioKey(kind)); }

void dbLocal::SetScenarioRules(EAdUnitType::E kind, const std::string& rules) {
  if (!rules.empty()) Prefs::SetString(ScenarioKey(kind), rules);
}

void dbLocal::SetRewardData(int32_t _countPerDayMax, int32_t _rewardCountShowing24, int32_t _rewardNextShowAvailable) {
  PutRewardData(_countPerDayMax, _rewardCountShowing24, _rewardNextShowAvailable);
  Prefs::Save();
}

// In 64 bits and clamped: the stored second comes from the backend and may be anything.
int32_t dbLocal::_isRewardTimeOk() const {
  int64_t left = int64_t(Prefs::GetInt(kRewardNextKey, 0)) - ThreadTimer::GetUnixTimeStampSeconds();
  return int32_t(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

// With a daily limit: below it, and only while the next-show second has not passed.
bool dbLocal::_isRewardAvailable() const {
  int32_t max = Prefs::GetInt(kRewardMaxKey, -1);
  if (max < 0) return true;
  return Prefs::GetInt(kRewardShownKey, 0) < max && _isRewardTimeOk() >= 0;
}
