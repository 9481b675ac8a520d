#pragma once
// The SDK's typed view of the settings store. It keeps no values of its own:
// every property reads or writes the store, and every write is saved at once,
// so a process killed right after one (a phone's usual end) keeps it. On the
// first run of an installation it writes a full set of defaults, so ads can
// run before, or without, any backend answer.

#include "sdk/Ads/IdbLocal.h"

class dbLocal : public IdbLocal {
 public:
  static constexpr const char* kFirstRunKey = "tambro_dbLocal_6.1.1";
  static constexpr const char* kFirstStartKey = "mk_isFirstStart";
  static constexpr const char* kClientIdKey = "mk_clientID";
  static constexpr const char* kSessionPeriodKey = "mk_sessionPeriod";
  static constexpr const char* kVideoVolumeKey = "mk_videoVolume";
  static constexpr const char* kUrlClickKey = "mk_domenUrlClick";
  static constexpr const char* kUrlImageKey = "mk_domenUrlImage";
  static constexpr const char* kUrlVideoKey = "mk_domenUrlVideo";
  static constexpr const char* kScenarioKeyPrefix = "mk_scenarioRules_";
  static constexpr const char* kRewardMaxKey = "mk_rewardCountPerDayMax";
  static constexpr const char* kRewardShownKey = "mk_rewardCountShowing24";
  static constexpr const char* kRewardNextKey = "mk_rewardNextShowAvailable";

  static constexpr int32_t kSessionPeriodMin = 10;
  static constexpr int32_t kFirstSessionPeriod = 13;
  static constexpr int32_t kFirstVideoVolume = 21;
  static constexpr int32_t kFirstRewardMax = -1;  // no limit
  static constexpr int32_t kFirstRewardShown = 55;
  static constexpr const char* kFirstBannerRules = R"({"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":38,"P":2}]})";
  static constexpr const char* kFirstInterstitialRules = R"({"A":1,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":3,"P":2}]})";
  static constexpr const char* kFirstRewardRules = R"({"A":2,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})";

  // Creates the store view once, on the settings store in use.
  static void Create();
  static IdbLocal* _this() { return mi_this; }

  static std::string ScenarioKey(EAdUnitType::E kind) { return kScenarioKeyPrefix + EAdUnitType::GetString(kind); }
  // An empty text is ignored.
  void SetScenarioRules(EAdUnitType::E kind, const std::string& rules);

  bool _firstStart() const override;
  void _firstStart(bool delivered) override;
  std::string _clientID() const override;
  void _clientID(const std::string& id) override;
  int32_t _sessionPeriod() const override;
  void _sessionPeriod(int32_t seconds) override;
  int32_t _videoVolume() const override;
  void _videoVolume(int32_t volume) override;
  std::string _domenUrlClick() const override;
  void _domenUrlClick(const std::string& url) override;
  std::string _domenUrlImage() const override;
  void _domenUrlImage(const std::string& url) override;
  std::string _domenUrlVideo() const override;
  void _domenUrlVideo(const std::string& url) override;
  std::string GetScenarioRules(EAdUnitType::E kind) const override;
  void SetRewardData(int32_t _countPerDayMax, int32_t _rewardCountShowing24, int32_t _rewardNextShowAvailable) override;
  bool _isRewardAvailable() const override;
  int32_t _isRewardTimeOk() const override;

 private:
  dbLocal();
  void WriteFirstRun();

  static inline IdbLocal* mi_this = nullptr;
};
