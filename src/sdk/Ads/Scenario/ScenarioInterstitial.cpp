/*
 * Carries one interstitial request at a time from the game's Show to its answer. Show either
 * refuses through Answer or keeps the request in m_shown, starts the period and the watchdog, and
 * puts the slot's ad up. The request then ends in OnShowStatus, reached from Destroy, from a
 * failed show or from the watchdog's deadline in Tick. The closing answer goes through the
 * main-thread queue, while before(true) is called directly inside Show.
 */
#include "sdk/Ads/Scenario/ScenarioInterstitial.h"

#include "engine/core/Log.h"
#include "sdk/Ads/Scenario/AdTrace.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Ads/Units/ExampleInterstitial.h"
#include "sdk/UMTD.h"
#include "sdk/VivuriDev.h"

void ScenarioInterstitial::Create() { CreateOnce(mc_this, Schedulers::mc_interstitial); }

ScenarioInterstitial::~ScenarioInterstitial() = default;

std::unique_ptr<IExampleAdUnit> ScenarioInterstitial::CreateTemplateAdUnit(EAdNetworkType::E network,
                                                                           AdUnitsId adUnits) {
  return std::make_unique<ExampleInterstitial>(network, std::move(adUnits));
}

int64_t ScenarioInterstitial::GetTimeCur() { return ThreadTimer::GetUnixTimeStampMiliSeconds() / 1000; }

bool ScenarioInterstitial::IsPeriodOver(double now) const {
  IVivuriDevGet* facade = VivuriDev::mi_thisGet;
  const int32_t period = facade ? facade->_interstitialPeriodShow() : 0;
  // With the last show at second 100 and a period of 30, the next may come from second 130 on.
  // Before the first show there is nothing to wait for.
  return !m_timeShowingLast || *m_timeShowingLast + period <= now;
}

void ScenarioInterstitial::Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnInterstitialClosed _onClosed) {
  AdTrace::Request(me_adUnitType);
  // The before callback is left out until it is about to be given true; a refused request
  // therefore gets only its closed answer.
  Request request{nullptr, std::move(_onClosed)};
  // The one on screen keeps its own callbacks.
  if (m_shown) return Answer(std::move(request), EAdUnitStatus::_WAIT_PERIOD);
  if (IsKidsMode()) return Answer(std::move(request), EAdUnitStatus::_KIDS_MODE);
  IVivuriDevGet* facade = VivuriDev::mi_thisGet;
  const double now = Now();
  if (!facade || !facade->_interstitialIsUse() || !IsPeriodOver(now))
    return Answer(std::move(request), EAdUnitStatus::_WAIT_PERIOD);
  const EAdUnitStatus::E status = IsReady();
  if (status != EAdUnitStatus::_READY) return Answer(std::move(request), status);
  request.before = std::move(_onBeforeShowing);
  // Stored before the callback and the ad call: a nested Show is then refused as too soon, and a
  // report that comes back during the show finds its request.
  m_shown = std::move(request);
  m_timeShowingLast = now;
  m_watchdog.Shown(now);
  AdTrace::Show(me_adUnitType, mc_adUnitLoader._aRule().get());
  if (m_shown->before) {
    AdTrace::Before(me_adUnitType, true);
    m_shown->before(true);
  }
  mc_adUnitLoader.ShowAdUnitReady();
}

void ScenarioInterstitial::Answer(Request request, EAdUnitStatus::E status) {
  // Copied so that the queued call does not touch this scheduler, which a reset may delete before
  // the queue's turn.
  const EAdUnitType::E kind = me_adUnitType;
  UMTD::Enqueue([kind, request = std::move(request), status]() mutable {
    if (request.before) {
      AdTrace::Before(kind, false);
      CallOnce(request.before, false);
    }
    AdTrace::Closed(kind, status);
    CallOnce(request.closed, status);
  });
}

void ScenarioInterstitial::OnShowStatus(EAdUnitStatus::E _status) {
  // Whichever report comes first empties m_shown; a later one for the same ad stops here, which
  // keeps the answer single.
  if (!m_shown) return;
  m_watchdog.Stop();
  Request request = std::move(*m_shown);
  m_shown.reset();
  Answer(std::move(request), _status);
}

void ScenarioInterstitial::Destroy() {
  OnShowStatus(EAdUnitStatus::_SHOWED);
  RunLoadNextAdUnit();
}

void ScenarioInterstitial::OnShowing(bool _isFailedToLoad) {
  Scenario::OnShowing(_isFailedToLoad);
  if (!m_shown) return;
  // While an ad is on screen only its show can fail (code 13).
  if (_isFailedToLoad) return OnShowStatus(EAdUnitStatus::_FAILED);
  // Replaces the short wait for the ad to start. An ad of 30 seconds that starts at second 100 is
  // due at 190; without a rule only the margin of 60 counts.
  m_watchdog.Showing(Now(), mc_adUnitLoader._aRule() ? mc_adUnitLoader._aRule()->m_showTime : 0);
}

void ScenarioInterstitial::Tick(double now) {
  Scenario::Tick(now);
  if (!m_shown || !m_watchdog.IsDue(now)) return;
  eng::Log::Warning("SDK: the interstitial's network went quiet; the request is answered as failed");
  // Answered before the unit is destroyed, so a close reported during the teardown cannot turn the
  // failure into _SHOWED.
  OnShowStatus(EAdUnitStatus::_FAILED);
  GiveUpShownAd();
}
