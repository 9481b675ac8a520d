#pragma once
// The ads facade: the one object through which the game asks for ads, and the
// holder of the ad configuration. A component on the SDK centre's object; its
// editor values come from the configuration when it wakes. The ad kinds'
// requests go to their schedulers; a kind that is not in use, or whose
// scheduler does not exist, answers at once as having nothing to show.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "sdk/Ads/Enums/EGravity.h"
#include "sdk/IVivuriDev.h"
#include "sdk/TambroDelegates.h"
#include "sdk/VivuriDevSettings.h"

// The editor values are the settings' fields, by their own names.
class VivuriDev : public eng::Component, public IVivuriDev, public IVivuriDevGet, private VivuriDevSettings {
 public:
  // Identifier of this application where a store value is missing or too short.
  static constexpr const char* kApplicationIdentifier = "com.tambro.toothyzoo";

  static inline IVivuriDev* mi_this = nullptr;
  static inline IVivuriDevGet* mi_thisGet = nullptr;
  static IVivuriDev* _this() { return mi_this; }
  static IVivuriDevGet* _thisGet() { return mi_thisGet; }

  ~VivuriDev() override;
  // Takes the editor values from the configuration in use.
  void Awake() override;
  // Makes this component the facade under both interfaces, and the target of the backend's kids mode.
  void Init();
  void SetContentRating(int32_t _contentRating);
  void SetKidsMode(bool _isKidsMode);

  // IVivuriDev
  std::string _vivuriDevAccountId() const override { return m_vivuriDevAccountId; }
  std::string _vivuriDevToken() const override { return m_vivuriDevToken; }
  bool _isKidsMode() const override { return m_isKidsMode; }
  EStoreType::E _eStoreType() const override { return static_cast<EStoreType::E>(me_storeType); }
  EContentRating::E _eContentRating() const override { return static_cast<EContentRating::E>(me_contentRating); }
  std::string GetPackageName() override;
  void BannerFonColor(eng::Color _color) override;
  void BannerShow() override;
  void BannerHide() override;
  void BannerSetGravity(EGravity::E _eGravity) override;
  float BannerGetHeight() override;
  void InterstitialSetPeriodShow(int32_t _periodShow) override;
  EAdUnitStatus::E IsInterstitialReady() override;
  void InterstitialShow(DL_OnBeforeShowing _onInterstitialBeforeShowing,
                        DL_OnInterstitialClosed _onInterstitialClosed) override;
  int32_t RewardGetTimeToShowing() override;
  EAdUnitStatus::E RewardIsReady() override;
  void RewardShow(DL_OnRewardFinished _onRewardFinished, std::string _key, std::string _value) override;
  void RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, std::string _key, std::string _value) override;
  void GameTopShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void GameTopHide() override;
  void GameTopSetGravity(EGravity::E _eGravity) override;

  // IVivuriDevGet
  bool _isTesting() const override { return m_isTesting; }
  bool _isCrossPromotion() const override { return m_isCrossPromotion; }
  bool _isExchange() const override { return m_isExchange; }
  bool _isTambroAdvertising() const override { return m_isTambroAdvertising; }
  bool _isAdmob() const override { return m_isAdmob; }
  bool _isFacebook() const override { return m_isFacebook; }
  bool _isEngineAds() const override { return m_isEngineAds; }
  bool _isHuAds() const override { return m_isHuAds; }
  bool _isAppLovin() const override { return m_isAppLovin; }
  bool _isIronSource() const override { return m_isIronSource; }
  bool _isGameOffers() const override { return m_isGameOffers; }
  bool _bannerIsUse() const override { return m_bannerIsUse; }
  eng::Color _backgroungColor() const override {
    return {m_backgroungColor.r, m_backgroungColor.g, m_backgroungColor.b, m_backgroungColor.a};
  }
  EGravity::E _eBannerGravity() const override { return static_cast<EGravity::E>(me_bannerGravity); }
  bool _interstitialIsUse() const override { return m_interstitialIsUse; }
  int32_t _interstitialPeriodShow() const override { return m_interstitialPeriodShow; }
  bool _rewardIsUse() const override { return m_rewardIsUse; }
  bool _gameTopIsUse() const override { return m_gameTopIsUse; }

 private:
  void Reward(DL_OnRewardFinished onRewardFinished, bool isShowIgnore, std::string key, std::string value);
};
