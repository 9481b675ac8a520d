#pragma once
// The banner scheduler: once the game has asked for the banner, every banner
// that loads is shown, and it stays for its rule's show time counted in
// active seconds by the session timer. Paused while a full-screen SDK view
// is open; a banner that loads meanwhile waits for the resume.

#include "sdk/Ads/IThreadTimer.h"
#include "sdk/Ads/Scenario/Scenario.h"

class ScenarioBanner final : public Scenario, public IScenarioBanner, public IBannerTimer {
 public:
  static inline ScenarioBanner* mc_this = nullptr;
  // Creates the scheduler once and hands its rule slot to the session timer.
  static void Create();

  ScenarioBanner() : Scenario(EAdUnitType::_BANNER) {}
  ~ScenarioBanner() override;

  void Show() override;
  void Hide() override;
  void SetPause(bool _isPause) override;
  void SetGravity() override;
  void OnTimerFinish() override;
  void OnLoaded() { Show(); }
  bool _isStartered() const override { return m_isStartered; }

  // IBannerTimer
  bool _isShowing() const override { return m_isShowing; }
  bool _isPause() const override { return m_isPause; }
  int32_t& m_showTime() override { return mc_adUnitLoader.m_showTime; }

 protected:
  std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network, AdUnitsId adUnits) override;

 private:
  // Shows the slot's ad; whether it is on screen now.
  bool ShowReady();

  bool m_isShowing = false;
  bool m_isPause = false;
  bool m_isStartered = false;
};
