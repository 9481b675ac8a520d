/*
 * Keeps the banner up once the game has asked for it: Show, which OnLoaded also calls, and the
 * resume in SetPause both end in ShowReady, which asks the rule slot to show its ad. The session
 * timer reads m_isShowing and m_isPause and counts the show time down only while the first is set
 * and the second is not. When the count ends, OnTimerFinish clears the showing state and loads the
 * next ad.
 */
#include "sdk/Ads/Scenario/ScenarioBanner.h"

#include "sdk/Ads/Scenario/AdTrace.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Ads/Units/ExampleBanner.h"
#include "sdk/VivuriDev.h"

void ScenarioBanner::Create() {
  CreateOnce(mc_this, Schedulers::mc_banner);
  // Done on every call, also when the scheduler already exists, so a timer created later still
  // gets it from the next Create.
  if (IThreadTimer* timer = ThreadTimer::_this()) timer->SetBannerREF(mc_this);
}

ScenarioBanner::~ScenarioBanner() {
  // The timer keeps a raw pointer and would read a deleted scheduler on its next counted second.
  if (IThreadTimer* timer = ThreadTimer::_this()) timer->SetBannerREF(nullptr);
}

std::unique_ptr<IExampleAdUnit> ScenarioBanner::CreateTemplateAdUnit(EAdNetworkType::E network, AdUnitsId adUnits) {
  return std::make_unique<ExampleBanner>(network, std::move(adUnits));
}

bool ScenarioBanner::ShowReady() {
  if (mc_adUnitLoader.ShowAdUnitReady() != EAdUnitStatus::_READY) return false;
  // m_isShowing still holds the state from before this call, so a banner already on screen is not
  // traced twice.
  if (!m_isShowing) AdTrace::Show(me_adUnitType, mc_adUnitLoader._aRule().get());
  return true;
}

void ScenarioBanner::Show() {
  m_isStartered = true;
  if (IsKidsMode()) {
    m_isShowing = false;
    return;
  }
  // Over the parental gate or the settings it would cover them: remembered, shown on resume.
  if (m_isPause) {
    m_isShowing = mc_adUnitLoader._eAdUnitStatus() == EAdUnitStatus::_READY;
    return;
  }
  m_isShowing = ShowReady();
}

void ScenarioBanner::Hide() {
  mc_adUnitLoader.Hide();
  m_isShowing = false;
}

void ScenarioBanner::SetPause(bool _isPause) {
  if (_isPause == m_isPause) return;
  m_isPause = _isPause;
  // m_isShowing stays as it was: the resume reads it to decide whether the banner comes back.
  if (m_isPause) return mc_adUnitLoader.Hide();
  if (!m_isShowing || IsKidsMode()) {
    m_isShowing = false;
    return;
  }
  m_isShowing = false;  // so that the resumed banner is traced as shown again
  m_isShowing = ShowReady();
}

void ScenarioBanner::SetGravity() {
  IVivuriDevGet* facade = VivuriDev::mi_thisGet;
  const EGravity::E gravity = facade ? facade->_eBannerGravity() : EGravity::BOTTOM;
  for (auto& [network, unit] : md_adUnitExample)
    if (network != EAdNetworkType::_ERROR) unit->SetGravity(gravity);
}

void ScenarioBanner::OnTimerFinish() {
  m_isShowing = false;
  mc_adUnitLoader.OnTimerFinish();
  RunLoadNextAdUnit();
}
