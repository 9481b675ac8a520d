/*
 * Builds the ad events as JSON fields and sends them out. The public event methods choose the op
 * and its extra fields; Emit adds the kind, writes the event to the trace, then passes the same
 * fields to the listener if one is set.
 */
#include "sdk/Ads/Scenario/AdTrace.h"

#include <utility>

void AdTrace::Emit(EAdUnitType::E kind, const char* op, const Fields& fields) {
  Fields f{{"kind", EAdUnitType::GetString(kind)}, {"op", op}};
  f.update(fields);
  eng::EventTrace::Emit("ad", f);
  if (s_listener) s_listener(kind, f);
}

void AdTrace::SetListener(Listener listener) { s_listener = std::move(listener); }

void AdTrace::Request(EAdUnitType::E kind) { Emit(kind, "request", Fields::object()); }

void AdTrace::Show(EAdUnitType::E kind, const ARule* rule) {
  Fields f = Fields::object();
  // Without a rule the event still goes out, just without "network" and "rule".
  if (rule) {
    f["network"] = EAdNetworkType::ToString(rule->me_adNetworkType);
    f["rule"] = rule->GetRuleId();
  }
  Emit(kind, "show", f);
}

void AdTrace::Click(EAdUnitType::E kind, EAdNetworkType::E network, int32_t ruleId) {
  Emit(kind, "click", {{"network", EAdNetworkType::ToString(network)}, {"rule", ruleId}});
}

void AdTrace::Closed(EAdUnitType::E kind, EAdUnitStatus::E status) {
  Emit(kind, "closed", {{"callback", "closed"}, {"status", EAdUnitStatus::GetString(status)}});
}

void AdTrace::Finish(EAdUnitType::E kind) { Emit(kind, "closed", {{"callback", "finish"}}); }

void AdTrace::Before(EAdUnitType::E kind, bool isBeforeShowing) {
  // True is traced as op "show", false as "closed", with the flag itself as status.
  Emit(kind, isBeforeShowing ? "show" : "closed", {{"callback", "before"}, {"status", isBeforeShowing}});
}

void AdTrace::Reward(bool isFinished) {
  Emit(EAdUnitType::_REWARD, "reward", {{"callback", "reward"}, {"status", isFinished}});
}
