#pragma once
// The base of the four ad units: one ad kind from one network. It keeps the
// unit's status and request locks, drives the plug-in's ad unit or the own
// network's loader, sends the ad events, and tells its scheduler when a
// showing counts and when the next rule is due. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "sdk/Ads/Enums/EAdNetworkType.h"
#include "sdk/Ads/Enums/EAdUnitType.h"
#include "sdk/Ads/Units/IClientAdUnit.h"
#include "sdk/Ads/Units/IExampleAdUnit.h"
#include "sdk/Ads/Units/IOnClientAdUnit.h"
#include "sdk/Ads/Units/RequestLock.h"

class ExampleAdUnit : public IExampleAdUnit, public IOnClientAdUnit {
 public:
  using AdUnitsId = std::array<std::string, 3>;  // by price: low, medium, high
  static constexpr int32_t kRefused = -9999;
  static constexpr int32_t kNoCreative = 100;

  ~ExampleAdUnit() override;

  EAdUnitStatus::E _eAdUnitStatus() const override { return me_adUnitStatus; }
  void SetGravity(EGravity::E) override {}
  void Load(int32_t _adUnitPrice, int32_t _ruleId, const RuleCrossData* _ruleCrossData) final;
  EAdUnitStatus::E Show(int32_t _time) override;
  void Hide() override {}
  void Destroy() override {}
  void OnRewarded() override {}
  // Waits for the outermost load when one runs (see LoadTrampoline).
  void OnFailedToLoad(int32_t _errorCode, const std::string& _errorMessage) final;
  void OnShowing() override;
  void OnClicked() override;
  void OnClosed() final;

  EAdNetworkType::E _eAdNetworkType() const { return me_adNetworkType; }
  int32_t _ruleId() const { return m_ruleId; }
  const std::string& _tambroAdId() const { return m_tambroAdId; }
  const RequestLock& _lock() const { return m_lock; }

 protected:
  // Own networks get their kind's loader here; outside ones are left to the subclass.
  ExampleAdUnit(EAdUnitType::E kind, EAdNetworkType::E network, AdUnitsId adUnitsId);

  bool IsOwn() const { return EAdNetworkType::IsOwn(me_adNetworkType); }
  // Banner, interstitial and reward: the refusal, then the driven load.
  virtual void LoadNow(int32_t price, int32_t ruleId, const RuleCrossData* ruleCrossData);
  virtual bool IsRefused() const = 0;
  // The kind's part of a failed load; the status is _FAILED already.
  virtual void FailedToLoad(int32_t code) = 0;
  // The kind's part of a close.
  virtual void Closed() {}

  // The driven load: the ad unit id of the price, or the rule's creative.
  void Drive(int32_t ruleId, const RuleCrossData* ruleCrossData);
  // A failure found inside a load.
  void Fail(int32_t code, const std::string& message);
  // Outside networks lock the price; own networks report, except network errors (2).
  void LockOrReport(int32_t code);
  void Lock();
  void ReportLoaded();
  void ReportLoadFailed(int32_t code);
  void ReportShowing();
  void Trace(const std::string& op, int32_t code = 0) const;
  // Hides and destroys the driven object; status _NULL.
  void DestroyDriven();

  int32_t m_ruleId = 0;
  std::string m_tambroAdId;
  AdUnitsId mm_adUnitsId;
  RequestLock m_lock;
  std::unique_ptr<IClientAdUnit> mi_clientAdUnit;
  int32_t m_adUnitPrice = 0;
  EAdUnitType::E me_adUnitType;
  EAdNetworkType::E me_adNetworkType;
  EAdUnitStatus::E me_adUnitStatus = EAdUnitStatus::_NULL;
};
