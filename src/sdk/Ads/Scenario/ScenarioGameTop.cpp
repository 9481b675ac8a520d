#include "sdk/Ads/Scenario/ScenarioGameTop.h"

#include <utility>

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

const DL_OnBeforeShowing& ScenarioGameTop::_onBeforeShowing() const {
  static const DL_OnBeforeShowing none;
  return m_request ? m_request->before : none;
}

void ScenarioGameTop::Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  AdTrace::Request(me_adUnitType);
  if (m_request)
    Finish(_onFinish);
  else
    m_request = Request{std::move(_onBeforeShowing), std::move(_onFinish)};
  // After a failed load (or none yet) a request loads again, for the live one; an empty queue waits for its
  // fetch.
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
  const bool wasShowing = std::exchange(m_isShowing, false);
  // Taken out first: a callback may ask for the game top again.
  std::optional<Request> request = std::exchange(m_request, std::nullopt);
  if (!request) return;
  if (wasShowing && request->before) {
    AdTrace::Before(me_adUnitType, false);
    CallOnce(request->before, false);
  }
  Finish(request->finish);
}

void ScenarioGameTop::Finish(DL_OnDone& finish) {
  if (!finish) return;
  AdTrace::Finish(me_adUnitType);
  CallOnce(finish);
}

void ScenarioGameTop::SetGravity(EGravity::E _eGravity) {
  for (auto& [network, unit] : md_adUnitExample) unit->SetGravity(_eGravity);
}
