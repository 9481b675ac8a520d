#pragma once
// The backend operations, one per request. Handlers get the answer's text,
// or "" when the request failed, with the ad kind where the request carries one.

#include <cstdint>
#include <string>

#include "sdk/Ads/Enums/EAdNetworkType.h"
#include "sdk/Ads/Enums/EAdUnitType.h"
#include "sdk/Net/ICrashReporter.h"
#include "sdk/Net/NetDelegates.h"
#include "sdk/TambroDelegates.h"

class INetRequest : public ICrashReporter {
 public:
  virtual void OnInstallRefferer(const std::string& _installRefferer) = 0;
  virtual void OrvexInit(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType, const std::string& _eAdUnitTypeList,
                         bool _isQueueReset) = 0;
  virtual void OrvexScenarioGet(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType, bool _isQueueReset) = 0;
  virtual void SendSessionTime(int32_t _sessionTime) = 0;
  virtual void SendEventLoaded(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int32_t _eAdUnitPrice,
                               const std::string& _tambroAdId) = 0;
  virtual void SendEventLoadFailed(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                   int32_t _eAdUnitPrice, const std::string& _tambroAdId, int32_t _errorCode) = 0;
  virtual void SendEventShowing(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int32_t _eAdUnitPrice,
                                int32_t _ruleId, const std::string& _tambroAdId) = 0;
  virtual void SendEventShowingError(EAdNetworkType::E _eAdNetworkType, int32_t _adUnitPrice,
                                     const std::string& _tambroAdId, EAdUnitType::E _eAdUnitType,
                                     const std::string& _messageError) = 0;
  virtual void SendEventClick(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int32_t _eAdUnitPrice,
                              int32_t _ruleId, const std::string& _tambroAdId) = 0;
  virtual void SendEventRewarded(DL_OnReceive _onReceive, EAdNetworkType::E _eAdNetworkType, int32_t _eAdUnitPrice,
                                 int32_t _ruleId, const std::string& _tambroAdId, bool _isIgnore) = 0;
  // _rateValue is not sent.
  virtual void SendRateAppResult(DL_OnReceive _onReceive, ERateAppResult::E _eRateAppResult, int32_t _rateValue) = 0;
  // CrashError and CrashWarn come from ICrashReporter.
  virtual void SendCrashReport(const std::string& _crashDetails, const std::string& _messageError) = 0;
  // Starts the events channel once; a later call does nothing and does not call back.
  virtual void SetEventsUID(Dl_OnEvents _onEvents, const std::string& _uId) = 0;
  virtual void AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                         float _value) = 0;
};
