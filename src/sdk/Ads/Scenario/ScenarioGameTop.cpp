#include "sdk/Ads/Scenario/ScenarioGameTop.h"

#include "engine/core/Random.h"
#include "sdk/Ads/Scenario/AdTrace.h"
#include "sdk/Ads/Units/ExampleGameTop.h"

void ScenarioGameTop::Create() { CreateOnce(mc_this, Schedulers::mc_gameTop); }

ScenarioGameTop::~ScenarioGameTop() = default;

std::unique_ptr<IExampleAdUnit> ScenarioGameTop::CreateTemplateAdUnit(EAdNetworkType::E network, AdUnitsId) {
  return std::make_unique<ExampleGameTop>(network);
}

void ScenarioGameTop::RunLoadNextAdUnit() {
  const RuleList& rules = _listRules();
  IExampleAdUnit* unit = UnitOf(EAdNetworkType::_GAME_OFFERS);
  // Nothing to draw from: fetched on the timers like the other kinds.
  if (rules.empty() || !unit) return GetNewScenario();
  mc_adUnitLoader.SetAdUnit(unit);
  mc_adUnitLoader.RunLoader(rules[size_t(eng::Random::Range(0, int32_t(rules.size())))]);
}

void ScenarioGameTop::Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  AdTrace::Request(me_adUnitType);
  m_onBeforeShowing = std::move(_onBeforeShowing);
  m_onDone = std::move(_onFinish);
  // After a failed load (or none yet) the request loads again; an empty queue waits for its fetch.
  const EAdUnitStatus::E status = mc_adUnitLoader._eAdUnitStatus();
  if (!_listRules().empty() && (status == EAdUnitStatus::_NULL || status == EAdUnitStatus::_FAILED))
    RunLoadNextAdUnit();
  Show();
}

void ScenarioGameTop::Show() {
  m_isStartered = true;
  const bool wasShowing = m_isShowing;
  m_isShowing = IsKidsMode() && mc_adUnitLoader.ShowAdUnitReady() == EAdUnitStatus::_READY;
  if (m_isShowing && !wasShowing) AdTrace::Show(me_adUnitType, mc_adUnitLoader._aRule().get());
}

void ScenarioGameTop::Hide() {
  mc_adUnitLoader.Hide();
  if (m_isShowing && m_onBeforeShowing) {
    AdTrace::Before(me_adUnitType, false);
    m_onBeforeShowing(false);
  }
  m_isShowing = false;
  if (m_onDone) AdTrace::Finish(me_adUnitType);
  DL_OnDone onDone = std::move(m_onDone);
  m_onDone = nullptr;
  m_onBeforeShowing = nullptr;
  if (onDone) onDone();
}

void ScenarioGameTop::SetGravity(EGravity::E _eGravity) {
  for (auto& [network, unit] : md_adUnitExample) unit->SetGravity(_eGravity);
}
