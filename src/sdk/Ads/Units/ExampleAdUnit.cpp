/*
 * Carries one ad unit through load, show, click and close. Load runs LoadNow inside
 * LoadTrampoline; LoadNow checks the price and the refusal, sets _LOADING, and Drive picks the
 * Load overload that fits the network. The driven object answers through the callbacks, possibly
 * before its Load returns. A failure, found here or reported, goes through OnFailedToLoad, which
 * sets _FAILED and then runs the subclass's FailedToLoad. The price, rule id and creative id are
 * kept from the load because the later events read them.
 */
#include "sdk/Ads/Units/ExampleAdUnit.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"
#include "sdk/Ads/Scenario/AdTrace.h"
#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Ads/Units/LoadTrampoline.h"
#include "sdk/Ads/Units/OwnLoaders.h"
#include "sdk/Net/NetRequest.h"

ExampleAdUnit::ExampleAdUnit(EAdUnitType::E kind, EAdNetworkType::E network, AdUnitsId adUnitsId)
    : mm_adUnitsId(std::move(adUnitsId)), me_adUnitType(kind), me_adNetworkType(network) {
  // The subclass part does not exist yet here, so a virtual call on `this` would not reach its
  // overrides.
  if (IsOwn()) mi_clientAdUnit = OwnLoaders::Create(kind, this);
}

ExampleAdUnit::~ExampleAdUnit() = default;

void ExampleAdUnit::Load(int32_t _adUnitPrice, int32_t _ruleId, const RuleCrossData* _ruleCrossData) {
  // Capturing by reference works because Run calls the load before it returns.
  LoadTrampoline::Run([&] { LoadNow(_adUnitPrice, _ruleId, _ruleCrossData); });
}

void ExampleAdUnit::LoadNow(int32_t price, int32_t ruleId, const RuleCrossData* ruleCrossData) {
  // Stored before the checks, because the subclasses' IsRefused looks up the lock of
  // m_adUnitPrice.
  m_adUnitPrice = price;
  Trace("load");
  // The range comes first, since Drive uses the price as an index into the three ad unit ids.
  if (!RequestLock::IsPrice(price)) return Fail(kRefused, "price " + std::to_string(price) + " is out of range");
  if (IsRefused()) return Fail(kRefused, "refused: a lock runs or an ad is held");
  me_adUnitStatus = EAdUnitStatus::_LOADING;
  Drive(ruleId, ruleCrossData);
}

void ExampleAdUnit::Drive(int32_t ruleId, const RuleCrossData* ruleCrossData) {
  if (!IsOwn()) {
    // Clears what an earlier load left, so an outside network's events carry rule id 0 and an
    // empty creative id.
    m_ruleId = 0;
    m_tambroAdId.clear();
    if (!mi_clientAdUnit)
      return Fail(kRefused, "network " + EAdNetworkType::ToString(me_adNetworkType) + " drives nothing");
    return mi_clientAdUnit->Load(mm_adUnitsId[size_t(m_adUnitPrice)], m_adUnitPrice);
  }
  m_ruleId = ruleId;
  m_tambroAdId = ruleCrossData ? ruleCrossData->m_tambroAdId : "";
  // The exchange and the own advertising network carry no creative to load.
  if (!ruleCrossData) return Fail(kNoCreative, "the rule carries no creative");
  if (!mi_clientAdUnit) return Fail(kNoCreative, "no creative loader for this kind");
  mi_clientAdUnit->Load(me_adNetworkType, *ruleCrossData, ruleId);
}

void ExampleAdUnit::Fail(int32_t code, const std::string& message) {
  // A refusal is an expected answer, so it is not logged as an error, but it still takes the
  // failure path.
  if (code != kRefused)
    eng::Log::Error("ExampleAdUnit " + EAdUnitType::ToString(me_adUnitType) + " " +
                    EAdNetworkType::ToString(me_adNetworkType) + ": " + message);
  OnFailedToLoad(code, message);
}

void ExampleAdUnit::OnFailedToLoad(int32_t _errorCode, const std::string&) {
  // The status changes inside the deferred call: a failure during a load leaves the old status,
  // such as _LOADING, until the outermost load runs the queue. The lambda holds a bare `this`, so
  // the unit must live until then.
  LoadTrampoline::Defer([this, _errorCode] {
    me_adUnitStatus = EAdUnitStatus::_FAILED;
    Trace("failed", _errorCode);
    FailedToLoad(_errorCode);
  });
}

EAdUnitStatus::E ExampleAdUnit::Show(int32_t _time) {
  if (me_adUnitStatus != EAdUnitStatus::_READY) return me_adUnitStatus;
  Trace("show");
  if (mi_clientAdUnit) mi_clientAdUnit->Show(_time);
  // Read again after the driven Show, which can fail at once and so change the status.
  return me_adUnitStatus;
}

void ExampleAdUnit::OnShowing() {
  // `false` marks a real showing; the failure paths of the other units pass true.
  if (IScenario* scheduler = Schedulers::Of(me_adUnitType)) scheduler->OnShowing(false);
  ReportShowing();
}

void ExampleAdUnit::OnClicked() {
  AdTrace::Click(me_adUnitType, me_adNetworkType, m_ruleId);
  if (INetRequest* net = NetRequest::_this())
    net->SendEventClick(me_adNetworkType, me_adUnitType, m_adUnitPrice, m_ruleId, m_tambroAdId);
}

void ExampleAdUnit::OnClosed() {
  Trace("closed");
  Closed();
}

void ExampleAdUnit::LockOrReport(int32_t code) {
  // A refusal neither locks nor reports, so being turned away by a running lock does not set that
  // lock again. Code 111 from an own network is reported; code 2 from it is dropped.
  if (code == kRefused) return;
  if (!IsOwn())
    Lock();
  else if (code != 2)
    ReportLoadFailed(code);
}

void ExampleAdUnit::Lock() {
  if (m_lock.SetLock(m_adUnitPrice)) Trace("lock");
}

void ExampleAdUnit::ReportLoaded() {
  if (INetRequest* net = NetRequest::_this())
    net->SendEventLoaded(me_adNetworkType, me_adUnitType, m_adUnitPrice, m_tambroAdId);
}

void ExampleAdUnit::ReportLoadFailed(int32_t code) {
  if (INetRequest* net = NetRequest::_this())
    net->SendEventLoadFailed(me_adNetworkType, me_adUnitType, m_adUnitPrice, m_tambroAdId, code);
}

void ExampleAdUnit::ReportShowing() {
  if (INetRequest* net = NetRequest::_this())
    net->SendEventShowing(me_adNetworkType, me_adUnitType, m_adUnitPrice, m_ruleId, m_tambroAdId);
}

void ExampleAdUnit::DestroyDriven() {
  Trace("destroy");
  if (mi_clientAdUnit) {
    mi_clientAdUnit->Hide();
    mi_clientAdUnit->Destroy();
  }
  // The driven object itself is kept, so a later Load can use it again.
  me_adUnitStatus = EAdUnitStatus::_NULL;
}

void ExampleAdUnit::Trace(const std::string& op, int32_t code) const {
  eng::EventTrace::Fields f{{"kind", EAdUnitType::ToString(me_adUnitType)},
                            {"network", EAdNetworkType::ToString(me_adNetworkType)},
                            {"op", op}};
  if (op == "failed") f["code"] = code;
  eng::EventTrace::Emit("adunit", f);
}
