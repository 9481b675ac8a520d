#pragma once
// The schedulers as the rules store and the ads facade call them, one per ad
// kind in use. Each scheduler registers itself in Schedulers when it is
// created; a kind without one is answered as not in use.

#include <cstdint>
#include <string>

#include "sdk/Ads/Enums/EAdUnitType.h"
#include "sdk/Ads/Enums/EGravity.h"
#include "sdk/Ads/Rules/ARule.h"
#include "sdk/TambroDelegates.h"

class IScenario {
 public:
  virtual ~IScenario() = default;
  virtual void SetScenario(RuleList _rules) = 0;
  virtual void RunLoadNextAdUnit() = 0;
};

class IScenarioBanner : public virtual IScenario {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetGravity() = 0;  // takes the facade's gravity
};

class IScenarioInterstitial : public virtual IScenario {
 public:
  virtual EAdUnitStatus::E IsReady() = 0;
  virtual void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnInterstitialClosed _onClosed) = 0;
};

class IScenarioReward : public virtual IScenario {
 public:
  virtual int32_t RewardGetTimeToShowing() = 0;
  virtual EAdUnitStatus::E IsReady() = 0;
  virtual void Show(DL_OnRewardFinished _onRewardFinished, bool _isShowIgnore, std::string _key,
                    std::string _value) = 0;
};

class IScenarioGameTop : public virtual IScenario {
 public:
  virtual void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) = 0;
  virtual void Hide() = 0;
  virtual void SetGravity(EGravity::E _eGravity) = 0;
};

class Schedulers {
 public:
  static inline IScenarioBanner* mc_banner = nullptr;
  static inline IScenarioInterstitial* mc_interstitial = nullptr;
  static inline IScenarioReward* mc_reward = nullptr;
  static inline IScenarioGameTop* mc_gameTop = nullptr;

  // The scheduler of a kind 0..3; nullptr for others and for a kind that has none.
  static IScenario* Of(EAdUnitType::E kind) {
    switch (kind) {
      case EAdUnitType::_BANNER:
        return mc_banner;
      case EAdUnitType::_INTERSTITIAL:
        return mc_interstitial;
      case EAdUnitType::_REWARD:
        return mc_reward;
      case EAdUnitType::_GAME_TOP:
        return mc_gameTop;
      default:
        return nullptr;
    }
  }
};
