#pragma once
// The base of the four schedulers: the rule queue the rules store installed,
// one ad unit per network the queue names, and the rule slot. It works on
// the head of its queue and, when the queue runs dry, fetches a new scenario,
// the stored defaults and the backend taking turns on two timers. Every
// window is read on the SDK clock. Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/Ads/Enums/EAdNetworkType.h"
#include "sdk/Ads/Enums/EAdUnitType.h"
#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Ads/Units/AdUnitLoader.h"
#include "sdk/Ads/Units/IExampleAdUnit.h"
#include "sdk/SdkSingletons.h"

class Scenario : public virtual IScenario {
 public:
  static constexpr double _TIMER_NEXT_LOAD_SCENARIO_ORVEX = 55;
  static constexpr double _TIMER_NEXT_LOAD_SCENARIO_LOCAL = 34;
  using AdUnitsId = std::array<std::string, 3>;

  ~Scenario() override;

  void SetScenario(RuleList _rules) override;
  // The head rule's load, or a new scenario when the queue is used up (or was never installed).
  void RunLoadNextAdUnit() override;
  void OnShowing(bool _isFailedToLoad) override;
  void RemovedRules() override;

  // Every scheduler's due work, once per frame.
  static void TickAll();

  // For the trace and the tests.
  const RuleList& _listRules() const;
  bool _isInstalled() const { return ml_listRules.has_value(); }
  const AdUnitLoader& _adUnitLoader() const { return mc_adUnitLoader; }
  const std::map<EAdNetworkType::E, std::unique_ptr<IExampleAdUnit>>& _adUnits() const { return md_adUnitExample; }
  std::optional<double> _retryDue() const { return m_taskWaitingGetNewScenario; }
  double _timeNextLoadScenarioOrvex() const { return m_timeNextLoadScenarioOrvex; }
  double _timeNextLoadScenarioLocal() const { return m_timeNextLoadScenarioLocal; }

 protected:
  explicit Scenario(EAdUnitType::E kind);
  virtual std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network, AdUnitsId adUnits) = 0;
  // The kind's due work at `now` (SDK seconds); the base runs the delayed fetch.
  virtual void Tick(double now);

  // The head with something to show and its unit made the slot's; the used-up heads go.
  std::shared_ptr<ARule> NextRule();
  void GetNewScenario();
  IExampleAdUnit* UnitOf(EAdNetworkType::E network) const;
  // The full-screen ad whose network went quiet: destroyed, and the next one loaded.
  void GiveUpShownAd();
  // Creates a kind's singleton once and enters it in the registry, both forgotten on reset.
  template <class S, class I>
  static void CreateOnce(S*& self, I*& registry) {
    if (self) return;
    self = new S();
    registry = self;
    SdkSingletons::AddReset([&self, &registry] {
      registry = nullptr;
      delete self;
      self = nullptr;
    });
  }

  static double Now();
  static bool IsKidsMode();

  EAdUnitType::E me_adUnitType;
  std::optional<RuleList> ml_listRules;
  std::map<EAdNetworkType::E, std::unique_ptr<IExampleAdUnit>> md_adUnitExample;
  AdUnitLoader mc_adUnitLoader;

 private:
  void TraceFetch(const char* source) const;
  void ReparseDefaults();
  void AskBackend();
  // After a fetch that installed nothing for this kind: fetch again on the timers.
  void ReArmIfNothingCame(uint64_t installsBefore);
  void ArmRetry(double awaited);

  double m_timeNextLoadScenarioOrvex;
  double m_timeNextLoadScenarioLocal;
  std::optional<double> m_taskWaitingGetNewScenario;  // SDK second the delayed fetch is due
  uint64_t m_installs = 0;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // for the backend's late answers

  static inline std::vector<Scenario*> s_all;
};
