#pragma once
// The SDK's end of one of the plug-in's ad unit objects. Its callbacks go
// through the main-thread queue to the SDK ad unit, and stop reaching it when
// this wrapper goes: the plug-in may still answer after Destroy. Where the
// plug-in draws no creative itself, the wrapper shows the views' labelled
// stand-in from OnShowing until the ad ends, and its close is the plug-in's Hide.

#include <memory>

#include "plugin_contract/AdUnitSDK.h"
#include "sdk/Ads/Enums/EAdNetworkType.h"
#include "sdk/Ads/Units/IClientAdUnit.h"
#include "sdk/Ads/Units/IOnClientAdUnit.h"
#include "sdk/Platforms/PluginTrace.h"

class ClientAdUnitType final : public IClientAdUnit {
 public:
  ~ClientAdUnitType() override;
  ClientAdUnitType(const ClientAdUnitType&) = delete;
  ClientAdUnitType& operator=(const ClientAdUnitType&) = delete;

  // The plug-in's "ExampleBanner" + "_ADMOB" and so on; the banner with `_gravity` (the facade's).
  static std::unique_ptr<ClientAdUnitType> CreateBanner(IOnClientAdUnit* _onClientAdUnit, EAdNetworkType::E _network,
                                                        EGravity::E _gravity);
  static std::unique_ptr<ClientAdUnitType> CreateInterstitial(IOnClientAdUnit* _onClientAdUnit,
                                                              EAdNetworkType::E _network);
  static std::unique_ptr<ClientAdUnitType> CreateReward(IOnClientAdUnit* _onClientAdUnit, EAdNetworkType::E _network);

  void SetGravity(EGravity::E _gravity) override;
  void Load(const std::string& _adUnitId, int32_t _adUnitPrice) override;
  // The plug-in loads no own-network creative: logged, and nothing is loaded.
  void Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData& _ruleCrossData, int32_t _ruleId) override;
  void Show(int32_t _time) override;  // the plug-in's Show has no time
  void Hide() override;
  void Destroy() override;

 private:
  class Receiver;
  ClientAdUnitType(IOnClientAdUnit* onClientAdUnit, std::string className);
  static std::unique_ptr<ClientAdUnitType> Create(IOnClientAdUnit* onClientAdUnit, const std::string& kind,
                                                  EAdNetworkType::E network, EGravity::E gravity);
  void Call(const std::string& name, const PluginTrace::Fields& fields = PluginTrace::Fields::object()) const;
  // The plug-in's callback `name` on the main thread, before the SDK ad unit gets it.
  void StandIn(const std::string& name);
  void HideStandIn();
  bool IsBanner() const;

  std::shared_ptr<Receiver> mi_onClientAdUnit;
  std::unique_ptr<contract::AdUnitSDK> mc_sdk;
  std::string m_className;
  EAdNetworkType::E m_network = EAdNetworkType::_ERROR;
  EGravity::E m_gravity = EGravity::BOTTOM;
  bool m_standInShown = false;
};
