#pragma once
// The ads facade: what the game asks of it (IVivuriDev) and the configuration
// the SDK's other parts read (IVivuriDevGet). An ad kind that is not in use
// answers at once, as if it had nothing to show.

#include <string>

#include "engine/render/Color.h"
#include "sdk/Ads/Enums/EGravity.h"
#include "sdk/TambroDelegates.h"

class IVivuriDev {
 public:
  virtual ~IVivuriDev() = default;
  virtual std::string _vivuriDevAccountId() const = 0;
  virtual std::string _vivuriDevToken() const = 0;
  virtual bool _isKidsMode() const = 0;
  virtual EStoreType::E _eStoreType() const = 0;
  virtual EContentRating::E _eContentRating() const = 0;
  // The app's identity in its store.
  virtual std::string GetPackageName() = 0;
  virtual void BannerFonColor(eng::Color _color) = 0;
  virtual void BannerShow() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerSetGravity(EGravity::E _eGravity) = 0;
  // Fraction of the screen height the banner covers; 0 when the banner is not in use.
  virtual float BannerGetHeight() = 0;
  // Seconds between interstitials; 0 or less leaves the period as it is.
  virtual void InterstitialSetPeriodShow(int32_t _periodShow) = 0;
  virtual EAdUnitStatus::E IsInterstitialReady() = 0;
  // Before-showing true only if an interstitial really shows; when it closes, before-showing
  // false and then closed. Without an interstitial only closed. Closed always comes, once.
  virtual void InterstitialShow(DL_OnBeforeShowing _onInterstitialBeforeShowing,
                                DL_OnInterstitialClosed _onInterstitialClosed) = 0;
  // Seconds until a reward may show; 99 when rewards are not in use.
  virtual int32_t RewardGetTimeToShowing() = 0;
  virtual EAdUnitStatus::E RewardIsReady() = 0;
  // The callback comes once, with whether the reward was earned and the key and value handed in.
  virtual void RewardShow(DL_OnRewardFinished _onRewardFinished, std::string _key, std::string _value) = 0;
  // The same without the daily limits.
  virtual void RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, std::string _key, std::string _value) = 0;
  // Finish comes once: at once when the game top is not in use, otherwise when it is hidden.
  virtual void GameTopShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) = 0;
  virtual void GameTopHide() = 0;
  virtual void GameTopSetGravity(EGravity::E _eGravity) = 0;
};

class IVivuriDevGet {
 public:
  virtual ~IVivuriDevGet() = default;
  virtual bool _isTesting() const = 0;
  virtual bool _isCrossPromotion() const = 0;
  virtual bool _isExchange() const = 0;
  virtual bool _isTambroAdvertising() const = 0;
  virtual bool _isAdmob() const = 0;
  virtual bool _isFacebook() const = 0;
  virtual bool _isEngineAds() const = 0;
  virtual bool _isHuAds() const = 0;
  virtual bool _isAppLovin() const = 0;
  virtual bool _isIronSource() const = 0;
  virtual bool _isGameOffers() const = 0;
  virtual bool _bannerIsUse() const = 0;
  virtual eng::Color _backgroungColor() const = 0;
  virtual EGravity::E _eBannerGravity() const = 0;
  virtual bool _interstitialIsUse() const = 0;
  virtual int32_t _interstitialPeriodShow() const = 0;
  virtual bool _rewardIsUse() const = 0;
  virtual bool _gameTopIsUse() const = 0;
};
