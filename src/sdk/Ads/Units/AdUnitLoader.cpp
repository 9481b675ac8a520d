/*
 * Passes a scheduler's calls on to the ad unit set on it, and does nothing or answers _NULL while
 * none is set.
 */
#include "sdk/Ads/Units/AdUnitLoader.h"

void AdUnitLoader::RunLoader(std::shared_ptr<ARule> rule) {
  m_aRule = std::move(rule);
  // A null rule still replaces the held one, but m_showTime keeps its last value and nothing
  // loads.
  if (!m_aRule) return;
  m_showTime = m_aRule->m_showTime;
  if (mi_exampleAdUnit)
    mi_exampleAdUnit->Load(m_aRule->m_adUnitPrice, m_aRule->GetRuleId(), m_aRule->GetRuleCrossData());
}

EAdUnitStatus::E AdUnitLoader::_eAdUnitStatus() const {
  return mi_exampleAdUnit ? mi_exampleAdUnit->_eAdUnitStatus() : EAdUnitStatus::_NULL;
}

EAdUnitStatus::E AdUnitLoader::ShowAdUnitReady() {
  if (!mi_exampleAdUnit) return EAdUnitStatus::_NULL;
  return mi_exampleAdUnit->Show(m_aRule ? m_aRule->m_showTime : 0);
}

void AdUnitLoader::Hide() {
  if (mi_exampleAdUnit) mi_exampleAdUnit->Hide();
}

void AdUnitLoader::OnTimerFinish() {
  if (mi_exampleAdUnit) mi_exampleAdUnit->Destroy();
}
