#include "sdk/Platforms/ClientAdUnitType.h"

#include "engine/core/Log.h"
#include "plugin_contract/IOnClientAdUnit.h"
#include "plugin_contract/PluginRuntime.h"

// The plug-in's callback object. The plug-in holds it while it may call back;
// the SDK ad unit behind it is reached on the main thread only while the
// wrapper lives.
class ClientAdUnitType::Receiver final : public contract::IOnClientAdUnit,
                                         public std::enable_shared_from_this<Receiver> {
 public:
  Receiver(::IOnClientAdUnit* target, std::string className) : target_(target), className_(std::move(className)) {}
  void Forget() { target_ = nullptr; }

  void OnLoaded() override {
    Report("OnLoaded", {}, [](::IOnClientAdUnit& t) { t.OnLoaded(); });
  }
  void OnFailedToLoad(int32_t _errorCode, const std::string& _errorMessage) override {
    Report("OnFailedToLoad", {{"code", _errorCode}, {"message", _errorMessage}},
           [=](::IOnClientAdUnit& t) { t.OnFailedToLoad(_errorCode, _errorMessage); });
  }
  void OnShowing() override {
    Report("OnShowing", {}, [](::IOnClientAdUnit& t) { t.OnShowing(); });
  }
  void OnClicked() override {
    Report("OnClicked", {}, [](::IOnClientAdUnit& t) { t.OnClicked(); });
  }
  void OnClosed() override {
    Report("OnClosed", {}, [](::IOnClientAdUnit& t) { t.OnClosed(); });
  }
  void OnDestroy() override {
    Report("OnDestroy", {}, [](::IOnClientAdUnit& t) { t.OnDestroy(); });
  }
  void OnRewarded() override {
    Report("OnRewarded", {}, [](::IOnClientAdUnit& t) { t.OnRewarded(); });
  }

 private:
  void Report(const std::string& callback, const PluginTrace::Fields& fields,
              std::function<void(::IOnClientAdUnit&)> run) {
    PluginTrace::Fields line{{"unit", className_}};
    if (fields.is_object()) line.update(fields);
    PluginTrace::ToMainThread(callback, std::move(line), [self = shared_from_this(), run = std::move(run)] {
      if (self->target_) run(*self->target_);
    });
  }

  ::IOnClientAdUnit* target_;  // main thread only
  std::string className_;
};

ClientAdUnitType::ClientAdUnitType(::IOnClientAdUnit* onClientAdUnit, std::string className)
    : mi_onClientAdUnit(std::make_shared<Receiver>(onClientAdUnit, className)), m_className(std::move(className)) {}

ClientAdUnitType::~ClientAdUnitType() { mi_onClientAdUnit->Forget(); }

std::unique_ptr<ClientAdUnitType> ClientAdUnitType::Create(::IOnClientAdUnit* onClientAdUnit, const std::string& kind,
                                                           EAdNetworkType::E network, EGravity::E gravity) {
  std::unique_ptr<ClientAdUnitType> unit(
      new ClientAdUnitType(onClientAdUnit, kind + EAdNetworkType::ToString(EAdNetworkType::GetName(network))));
  unit->Call("New", {{"gravity", int(gravity)}});
  if (contract::IPluginRuntime* runtime = contract::PluginRuntime::Get())
    unit->mc_sdk = runtime->NewAdUnit(unit->m_className, unit->mi_onClientAdUnit, gravity);
  if (!unit->mc_sdk) eng::Log::Error("ClientAdUnitType: the plug-in has no " + unit->m_className + "; it never loads");
  return unit;
}

std::unique_ptr<ClientAdUnitType> ClientAdUnitType::CreateBanner(::IOnClientAdUnit* _onClientAdUnit,
                                                                 EAdNetworkType::E _network, EGravity::E _gravity) {
  return Create(_onClientAdUnit, "ExampleBanner", _network, _gravity);
}

std::unique_ptr<ClientAdUnitType> ClientAdUnitType::CreateInterstitial(::IOnClientAdUnit* _onClientAdUnit,
                                                                       EAdNetworkType::E _network) {
  return Create(_onClientAdUnit, "ExampleInterstitial", _network, EGravity::BOTTOM);
}

std::unique_ptr<ClientAdUnitType> ClientAdUnitType::CreateReward(::IOnClientAdUnit* _onClientAdUnit,
                                                                 EAdNetworkType::E _network) {
  return Create(_onClientAdUnit, "ExampleReward", _network, EGravity::BOTTOM);
}

void ClientAdUnitType::Call(const std::string& name, const PluginTrace::Fields& fields) const {
  PluginTrace::Fields line{{"unit", m_className}};
  if (fields.is_object()) line.update(fields);
  PluginTrace::Call(name, line);
}

void ClientAdUnitType::SetGravity(EGravity::E _gravity) {
  Call("SetGravity", {{"gravity", int(_gravity)}});
  if (mc_sdk) mc_sdk->SetGravity(_gravity);
}

void ClientAdUnitType::Load(const std::string& _adUnitId, int32_t _adUnitPrice) {
  Call("Load", {{"adUnitId", _adUnitId}, {"price", _adUnitPrice}});
  if (mc_sdk) mc_sdk->Load(_adUnitId, _adUnitPrice);
}

void ClientAdUnitType::Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData&, int32_t) {
  eng::Log::Error("ClientAdUnitType " + m_className + ": the plug-in has no creative of " +
                  EAdNetworkType::ToString(_eAdNetworkType) + " to load");
}

void ClientAdUnitType::Show(int32_t) {
  Call("Show");
  if (mc_sdk) mc_sdk->Show();
}

void ClientAdUnitType::Hide() {
  Call("Hide");
  if (mc_sdk) mc_sdk->Hide();
}

void ClientAdUnitType::Destroy() {
  Call("Destroy");
  if (mc_sdk) mc_sdk->Destroy();
}
