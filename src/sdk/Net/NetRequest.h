#pragma once
// The SDK's backend client: every operation of INetRequest as one request with
// its form fields in the order the backend reads them, and the downloads.

#include <cstdint>
#include <string>

#include "sdk/Net/INetRequest.h"
#include "sdk/Net/INetRequestLoadSprite.h"
#include "sdk/Net/NetBase.h"

class NetRequest final : public NetBase, public INetRequest, public INetRequestLoadSprite {
 public:
  // Creates the client once (later calls do nothing); its routines run on `host`.
  // It becomes the receiver of the SDK's crash reports.
  static void Create(eng::GameObject* host, NetAccount account, BackendAddresses addresses);
  static inline NetRequest* mc_this = nullptr;
  static INetRequest* _this() { return mc_this; }
  static INetRequestLoadSprite* _thisLoadSprite() { return mc_this; }
  ~NetRequest() override;

  void OnInstallRefferer(const std::string& _installRefferer) override;
  void OrvexInit(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType, const std::string& _eAdUnitTypeList,
                 bool _isQueueReset) override;
  void OrvexScenarioGet(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType, bool _isQueueReset) override;
  void SendSessionTime(int32_t _sessionTime) override;
  void SendEventLoaded(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int32_t _eAdUnitPrice,
                       const std::string& _tambroAdId) override;
  void SendEventLoadFailed(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int32_t _eAdUnitPrice,
                           const std::string& _tambroAdId, int32_t _errorCode) override;
  void SendEventShowing(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int32_t _eAdUnitPrice,
                        int32_t _ruleId, const std::string& _tambroAdId) override;
  void SendEventShowingError(EAdNetworkType::E _eAdNetworkType, int32_t _adUnitPrice, const std::string& _tambroAdId,
                             EAdUnitType::E _eAdUnitType, const std::string& _messageError) override;
  void SendEventClick(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int32_t _eAdUnitPrice,
                      int32_t _ruleId, const std::string& _tambroAdId) override;
  void SendEventRewarded(DL_OnReceive _onReceive, EAdNetworkType::E _eAdNetworkType, int32_t _eAdUnitPrice,
                         int32_t _ruleId, const std::string& _tambroAdId, bool _isIgnore) override;
  void SendRateAppResult(DL_OnReceive _onReceive, ERateAppResult::E _eRateAppResult, int32_t _rateValue) override;
  void CrashError(const std::string& _className, const std::string& _methodName, const std::string& _code,
                  const std::string& _messageCodeError) override;
  void CrashWarn(const std::string& _className, const std::string& _methodName, const std::string& _code,
                 const std::string& _messageCodeError) override;
  void SendCrashReport(const std::string& _crashDetails, const std::string& _messageError) override;
  void SetEventsUID(Dl_OnEvents _onEvents, const std::string& _uId) override;
  void AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                 float _value) override;

  void LoadTexture(const std::string& _url, Dl_OnLoadTexture _onLoadTexture) override;
  void LoadSprite(const std::string& _url, float _pixelsPerUnit, Dl_OnLoadSprite _onLoadSprite) override;
  void LoadSprite(const std::string& _url, float _pixelsPerUnit, eng::Vec2 _pivot,
                  Dl_OnLoadSprite _onLoadSprite) override;
  void LoadVideo(const std::string& _urlVideo, Dl_OnLoadVideo _onLoadVideo) override;

  // The field groups of the requests.
  PostParams GetDefaultParams() const override;
  PostParams GetPostInitOrGs(EAdUnitType::E _eAdUnitType, bool _isQueueReset) const;
  PostParams SendEventDefault(EAdNetworkType::E _eAdNetworkType, int32_t _eAdUnitPrice, const std::string& _tambroAdId,
                              EAdUnitType::E _eAdUnitType) const;
  PostParams SendEventRateApp() const;
  // The running time in microseconds, from the engine's time in single precision.
  static int64_t GetTime();

 private:
  NetRequest() = default;
  std::string StoreType() const override;
  std::string BundleCode() const override;
  void OnInstallDelivered() override;
  void CrashSend(const std::string& className, const std::string& methodName, const char* marker,
                 const std::string& code, const std::string& message);
  // A report on the ad-event endpoint, queued or direct by its command.
  void SendAdEvent(Commands::E command, PostParams params, DL_OnReceive onReceive = nullptr);
  // A queued ad event: its fields and one more.
  template <class V>
  void SendAdEventWith(Commands::E command, EAdNetworkType::E network, EAdUnitType::E kind, int32_t price,
                       const std::string& tambroAdId, const char* key, const V& value);
};
