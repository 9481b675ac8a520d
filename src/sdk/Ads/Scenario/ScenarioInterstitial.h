#pragma once
// The interstitial scheduler: shows a ready interstitial when the game asks,
// no sooner than the facade's period after the last one, and answers every
// request exactly once, one main-thread queue turn after the call that
// decided it: before-showing false (only when true was given) and then
// closed with the reason. A request that comes while an ad shows is answered
// at once as too soon; one whose network goes quiet is answered as failed by
// the watchdog.

#include <optional>

#include "sdk/Ads/Scenario/Scenario.h"
#include "sdk/Ads/Scenario/ShowWatchdog.h"

class ScenarioInterstitial final : public Scenario, public IScenarioInterstitial {
 public:
  static inline ScenarioInterstitial* mc_this = nullptr;
  static void Create();

  ScenarioInterstitial() : Scenario(EAdUnitType::_INTERSTITIAL) {}
  ~ScenarioInterstitial() override;

  EAdUnitStatus::E IsReady() override { return mc_adUnitLoader._eAdUnitStatus(); }
  void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnInterstitialClosed _onClosed) override;
  // Answers the request whose ad is on screen, if any.
  void OnShowStatus(EAdUnitStatus::E _status);
  void Destroy() override;
  void OnShowing(bool _isFailedToLoad) override;
  // Unix second, for what is sent or stored.
  static int64_t GetTimeCur();

  bool _isShowingAd() const { return m_shown.has_value(); }

 protected:
  std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network, AdUnitsId adUnits) override;
  void Tick(double now) override;

 private:
  struct Request {
    DL_OnBeforeShowing before;  // set only once before(true) was given
    DL_OnInterstitialClosed closed;
  };
  // Queued: before(false) if given, then closed(status).
  void Answer(Request request, EAdUnitStatus::E status);
  bool IsPeriodOver(double now) const;

  std::optional<Request> m_shown;           // the request whose ad is on screen
  std::optional<double> m_timeShowingLast;  // SDK second of the last show; none yet
  ShowWatchdog m_watchdog;
};
