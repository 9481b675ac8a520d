/*
 * Wraps one plug-in ad unit and, when the plug-in does not draw its ads itself, draws a test ad in
 * its place. Calls go straight to mc_sdk; answers come to the Receiver, which moves them to the
 * main thread, lets the wrapper update the test ad and then tells the SDK's ad unit. The Receiver
 * is a separate shared object because the plug-in may hold it longer than the wrapper lives.
 */
#include "sdk/Platforms/ClientAdUnitType.h"

#include "engine/core/Log.h"
#include "plugin_contract/IOnClientAdUnit.h"
#include "plugin_contract/PluginRuntime.h"
#include "sdk/Views/Screens/AdUnits/ViewTestAd.h"

// The plug-in's callback object. The plug-in holds it while it may call back;
// the SDK ad unit behind it is reached on the main thread only while the
// wrapper lives.
class ClientAdUnitType::Receiver final : public contract::IOnClientAdUnit,
                                         public std::enable_shared_from_this<Receiver> {
 public:
  Receiver(::IOnClientAdUnit* target, ClientAdUnitType* owner, std::string className)
      : target_(target), owner_(owner), className_(std::move(className)) {}
  // Call it on the main thread: queued reports read both pointers there, and after this they find
  // nothing to call.
  void Forget() { target_ = nullptr, owner_ = nullptr; }

  void OnLoaded() override {
    Report("OnLoaded", {}, [](::IOnClientAdUnit& t) { t.OnLoaded(); });
  }
  void OnFailedToLoad(int32_t _errorCode, const std::string& _errorMessage) override {
    // The message is captured by value, since the reference may not outlive this call while the
    // report waits in the queue.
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
    // Fields that are not an object add nothing, and the line then holds the unit name alone.
    if (fields.is_object()) line.update(fields);
    PluginTrace::ToMainThread(callback, std::move(line), [self = shared_from_this(), callback, run = std::move(run)] {
      // The test ad is updated before the target hears of the event. The target may destroy the
      // wrapper in its handler, so the owner must not be touched after it; self keeps the Receiver
      // alive until the task ends.
      if (self->owner_) self->owner_->StandIn(callback);
      if (self->target_) run(*self->target_);
    });
  }

  ::IOnClientAdUnit* target_;  // main thread only
  ClientAdUnitType* owner_;    // main thread only
  std::string className_;
};

ClientAdUnitType::ClientAdUnitType(::IOnClientAdUnit* onClientAdUnit, std::string className)
    : mi_onClientAdUnit(std::make_shared<Receiver>(onClientAdUnit, this, className)),
      m_className(std::move(className)) {}

ClientAdUnitType::~ClientAdUnitType() {
  // Cuts off reports still in the queue first. The test ad then has to go too, as its close
  // handler holds this.
  mi_onClientAdUnit->Forget();
  HideStandIn();
}

// The plug-in finds its class by name, built from the kind and the network's name. If it has none,
// or no runtime is installed, the caller still gets a unit: its calls are traced but reach no
// plug-in, and no callbacks come.
std::unique_ptr<ClientAdUnitType> ClientAdUnitType::Create(::IOnClientAdUnit* onClientAdUnit, const std::string& kind,
                                                           EAdNetworkType::E network, EGravity::E gravity) {
  std::unique_ptr<ClientAdUnitType> unit(
      new ClientAdUnitType(onClientAdUnit, kind + EAdNetworkType::ToString(EAdNetworkType::GetName(network))));
  unit->m_network = network;
  unit->m_gravity = gravity;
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

// Create wants a gravity for every kind; the interstitial and the reward ad take no gravity from
// the caller and pass BOTTOM.
std::unique_ptr<ClientAdUnitType> ClientAdUnitType::CreateInterstitial(::IOnClientAdUnit* _onClientAdUnit,
                                                                       EAdNetworkType::E _network) {
  return Create(_onClientAdUnit, "ExampleInterstitial", _network, EGravity::BOTTOM);
}

std::unique_ptr<ClientAdUnitType> ClientAdUnitType::CreateReward(::IOnClientAdUnit* _onClientAdUnit,
                                                                 EAdNetworkType::E _network) {
  return Create(_onClientAdUnit, "ExampleReward", _network, EGravity::BOTTOM);
}

// Writes the trace line only; the caller forwards the call to mc_sdk itself.
void ClientAdUnitType::Call(const std::string& name, const PluginTrace::Fields& fields) const {
  PluginTrace::Fields line{{"unit", m_className}};
  if (fields.is_object()) line.update(fields);
  PluginTrace::Call(name, line);
}

void ClientAdUnitType::SetGravity(EGravity::E _gravity) {
  Call("SetGravity", {{"gravity", int(_gravity)}});
  // Stored before the test ad is shown again, because that call reads it. The close handler is
  // null, matching the empty one StandIn gives a banner.
  m_gravity = _gravity;
  if (m_standInShown)
    if (ViewTestAd* view = ViewTestAd::Of(false)) view->ShowAd(EAdNetworkType::ToString(m_network), m_gravity, nullptr);
  if (mc_sdk) mc_sdk->SetGravity(_gravity);
}

void ClientAdUnitType::Load(const std::string& _adUnitId, int32_t _adUnitPrice) {
  Call("Load", {{"adUnitId", _adUnitId}, {"price", _adUnitPrice}});
  if (mc_sdk) mc_sdk->Load(_adUnitId, _adUnitPrice);
}

// This overload logs an error and does not touch mc_sdk, so no loaded or failed callback follows
// from it.
void ClientAdUnitType::Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData&, int32_t) {
  eng::Log::Error("ClientAdUnitType " + m_className + ": the plug-in has no creative of " +
                  EAdNetworkType::ToString(_eAdNetworkType) + " to load");
}

// The test ad is not drawn here but when the plug-in answers OnShowing.
void ClientAdUnitType::Show(int32_t) {
  Call("Show");
  if (mc_sdk) mc_sdk->Show();
}

void ClientAdUnitType::Hide() {
  Call("Hide");
  if (IsBanner()) HideStandIn();  // a full-screen one goes when the plug-in answers the close
  if (mc_sdk) mc_sdk->Hide();
}

void ClientAdUnitType::Destroy() {
  Call("Destroy");
  // Taken down at once for either kind; an OnDestroy that arrives later finds no test ad shown and
  // changes nothing.
  HideStandIn();
  if (mc_sdk) mc_sdk->Destroy();
}

// Follows the plug-in's callbacks by name: OnShowing draws the test ad, while OnClosed, OnDestroy
// and OnFailedToLoad remove it. Others, such as OnClicked or OnRewarded, leave it as it is.
// Nothing is drawn for a plug-in that draws its own ads.
void ClientAdUnitType::StandIn(const std::string& name) {
  if (!mc_sdk || mc_sdk->DrawsItself()) return;
  if (name != "OnShowing") {
    if (name == "OnClosed" || name == "OnDestroy" || name == "OnFailedToLoad") HideStandIn();
    return;
  }
  bool banner = IsBanner();
  ViewTestAd* view = ViewTestAd::Of(!banner);
  if (!view) {
    eng::Log::Error("ClientAdUnitType " + m_className + ": no views to draw the test ad on");
    return;
  }
  // Set only once a view is found, so HideStandIn acts just when there is something to hide.
  m_standInShown = true;
  // The child's close reaches the plug-in, which answers OnClosed as a network does.
  view->ShowAd(
      EAdNetworkType::ToString(m_network), m_gravity, banner ? std::function<void()>() : [this] { Hide(); });
}

void ClientAdUnitType::HideStandIn() {
  // The view is picked by kind, not by unit, so without this check a unit that drew nothing could
  // hide another unit's ad.
  if (!m_standInShown) return;
  m_standInShown = false;
  bool banner = IsBanner();
  if (ViewTestAd* view = ViewTestAd::Of(!banner)) view->Hide();
}

// rfind from position 0 can match only at the start of the name, so this is a prefix test. It
// depends on the text CreateBanner passes; change the two together.
bool ClientAdUnitType::IsBanner() const { return m_className.rfind("ExampleBanner", 0) == 0; }
