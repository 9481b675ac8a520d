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
  // What the ad units call (the schedulers fill them in): the head rule's counting, with true when
  // its load failed.
  virtual void OnShowing(bool _isFailedToLoad) { (void)_isFailedToLoad; }
  // Drops the rules that have nothing left to show.
  virtual void RemovedRules() {}
};

class IScenarioBanner : public virtual IScenario {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetGravity() = 0;  // takes the facade's gravity
  // While a full-screen SDK view is open: the banner is hidden and its countdown stops.
  virtual void SetPause(bool _isPause) { (void)_isPause; }
  // Whether the game has asked for the banner; from then on each loaded banner shows at once.
  virtual bool _isStartered() const { return false; }
};

class IScenarioInterstitial : public virtual IScenario {
 public:
  virtual EAdUnitStatus::E IsReady() = 0;
  virtual void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnInterstitialClosed _onClosed) = 0;
  // The shown interstitial went: report _SHOWED to the game and load the next.
  virtual void Destroy() {}
};

class IScenarioReward : public virtual IScenario {
 public:
  virtual int32_t RewardGetTimeToShowing() = 0;
  virtual EAdUnitStatus::E IsReady() = 0;
  virtual void Show(DL_OnRewardFinished _onRewardFinished, bool _isShowIgnore, std::string _key,
                    std::string _value) = 0;
  // The reward closed: the stored callback hears whether it was earned.
  virtual void OnRewardFinished(bool _isFinished) { (void)_isFinished; }
  virtual bool _isShowIgnore() const { return false; }
};

class IScenarioGameTop : public virtual IScenario {
 public:
  virtual void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) = 0;
  virtual void Hide() = 0;
  virtual void SetGravity(EGravity::E _eGravity) = 0;
  // Shows with the callbacks stored by the game's Show; what a newly loaded game top calls once started.
  virtual void Show() {}
  virtual bool _isStartered() const { return false; }
  // The rule queue the game list is built from, and the game's before-showing callback.
  virtual const RuleList& GetARules() const {
    static const RuleList kNone;
    return kNone;
  }
  virtual const DL_OnBeforeShowing& _onBeforeShowing() const {
    static const DL_OnBeforeShowing kNone;
    return kNone;
  }
};

class Schedulers {
 public:
  // Creates the scheduler of a kind in use; it registers itself below.
  static void Create(EAdUnitType::E kind);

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
