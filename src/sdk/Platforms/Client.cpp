/*
 * Passes SDK calls on to the plug-in's client object and brings its answers back to the bridge.
 * Outgoing calls are traced first and then forwarded if a plug-in object exists, so the trace
 * shows them even when no runtime is installed. Answers take the opposite path through ToBridge,
 * which queues them for the main thread, where mi_onTSDK is read.
 */
#include "sdk/Platforms/Client.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "plugin_contract/PluginRuntime.h"
#include "sdk/Platforms/PluginTrace.h"

std::shared_ptr<Client> Client::Create(IOnTSDK* _onTSDK, bool _isTesting, int32_t _contentRating) {
  // The constructor is private, which std::make_shared could not reach. The object must be owned
  // by a shared_ptr from the start, because ToBridge calls shared_from_this.
  std::shared_ptr<Client> client(new Client());
  client->mi_onTSDK = _onTSDK;
  PluginTrace::Call("ClientSDK", {{"isTesting", _isTesting}, {"contentRating", _contentRating}});
  if (contract::IPluginRuntime* runtime = contract::PluginRuntime::Get())
    client->mc_sdkAds = runtime->NewClientSDK(client, _isTesting, _contentRating);
  else
    eng::Log::Error("Client: no plug-in runtime is installed; the plug-in's calls go nowhere");
  return client;
}

Client::~Client() = default;

// Client owns the plug-in's object and that object holds Client, so the two would keep each other
// alive; the reset breaks the circle. Call it on the main thread, where queued callbacks read
// mi_onTSDK.
void Client::Forget() {
  mi_onTSDK = nullptr;
  mc_sdkAds.reset();
}

void Client::ChangeOrientation(int32_t _screenOrientation) {
  PluginTrace::Call("ChangeOrientation", {{"orientation", _screenOrientation}});
  if (mc_sdkAds) mc_sdkAds->ChangeOrientation(_screenOrientation);
}

void Client::GetClientID() {
  PluginTrace::Call("GetClientID");
  if (mc_sdkAds) mc_sdkAds->GetClientID();
}

void Client::GetInstallRefferer(int32_t _storeType) {
  PluginTrace::Call("GetInstallRefferer", {{"storeType", _storeType}});
  if (mc_sdkAds) mc_sdkAds->GetInstallRefferer(_storeType);
}

void Client::SetContentRating(int32_t _contentRating) {
  PluginTrace::Call("SetContentRating", {{"contentRating", _contentRating}});
  if (mc_sdkAds) mc_sdkAds->SetContentRating(_contentRating);
}

void Client::AddNetworkInit(int32_t _adNetworkType, const std::string& _appId) {
  PluginTrace::Call("AddNetworkInit", {{"network", _adNetworkType}, {"appId", _appId}});
  if (mc_sdkAds) mc_sdkAds->AddNetworkInit(_adNetworkType, _appId);
}

// Divides by the screen's height and uses no density: 150 pixels on a screen 1500 high give 0.1.
float Client::DensityToPixlel(float _pixels) {
  int height = eng::Screen::height();
  return height > 0 ? _pixels / float(height) : 0.0f;
}

float Client::BannerGetHeight() {
  PluginTrace::Call("BannerGetHeight");
  // Without a plug-in object the banner takes no height, so the answer is 0.
  return mc_sdkAds ? DensityToPixlel(mc_sdkAds->BannerGetHeight()) : 0.0f;
}

float Client::BannerGetHeightExtra(EGravity::E _gravity) {
  PluginTrace::Call("BannerGetHeightExtra", {{"gravity", int(_gravity)}});
  return mc_sdkAds ? DensityToPixlel(mc_sdkAds->BannerGetHeightExtra(_gravity)) : 0.0f;
}

void Client::SharedLink(const std::string& _title, const std::string& _link) {
  PluginTrace::Call("SharedLink", {{"title", _title}, {"link", _link}});
  if (mc_sdkAds) mc_sdkAds->SharedLink(_title, _link);
}

void Client::SharedImage(const std::string& _titleOrUrl, const std::string& _imageName, const std::string& _imageType) {
  PluginTrace::Call("SharedImage", {{"title", _titleOrUrl}, {"image", _imageName}, {"type", _imageType}});
  if (mc_sdkAds) mc_sdkAds->SharedImage(_titleOrUrl, _imageName, _imageType);
}

void Client::CheckPermissionCamera() {
  PluginTrace::Call("CheckPermissionCamera");
  if (mc_sdkAds) mc_sdkAds->CheckPermissionCamera();
}

// Tells the plug-in only; ending the application is left to others.
void Client::AppQuit() {
  PluginTrace::Call("AppQuit");
  if (mc_sdkAds) mc_sdkAds->AppQuit();
}

// The queued task holds a shared_ptr to this object, so it stays alive until the task has run,
// even if the plug-in lets go of it meanwhile. The bridge pointer is looked up when the task runs,
// not when it is queued, so a Forget in between turns the callback into nothing.
void Client::ToBridge(const std::string& callback, PluginTrace::Fields fields, std::function<void(IOnTSDK&)> report) {
  PluginTrace::ToMainThread(callback, std::move(fields), [self = shared_from_this(), report = std::move(report)] {
    if (self->mi_onTSDK) report(*self->mi_onTSDK);
  });
}

// The lambda captures by value, here and in the callbacks below, because the strings arrive by
// reference and the plug-in's call has returned by the time the queue may run it. Capturing by
// reference would leave them dangling.
void Client::OnGetClientID(int32_t _clientType, const std::string& _clientId,
                           const std::string& _operating_system_version, const std::string& _bundle_code) {
  // The id itself stays out of the trace: it names the installation.
  ToBridge("OnGetClientID", {{"clientType", _clientType}, {"hasId", !_clientId.empty()}},
           [=](IOnTSDK& t) { t.OnGetClientID(_clientType, _clientId, _operating_system_version, _bundle_code); });
}

void Client::OnGetInstallRefferer(const std::string& _installRefferer) {
  ToBridge("OnGetInstallRefferer", {{"referrer", _installRefferer}},
           [=](IOnTSDK& t) { t.OnGetInstallRefferer(_installRefferer); });
}

// The network, the permission and the message go to the trace and to the bridge alike.
void Client::OnAddNetworkInit(int32_t _adNetworkType, bool _isPermissionReceived, const std::string& _messageError) {
  ToBridge("OnAddNetworkInit",
           {{"network", _adNetworkType}, {"permission", _isPermissionReceived}, {"message", _messageError}},
           [=](IOnTSDK& t) { t.OnAddNetworkInit(_adNetworkType, _isPermissionReceived, _messageError); });
}

void Client::OnChangeOrientation(int32_t _screenOrientation) {
  ToBridge("OnChangeOrientation", {{"orientation", _screenOrientation}},
           [=](IOnTSDK& t) { t.OnChangeOrientation(_screenOrientation); });
}

void Client::OnCheckPermissionCamera(int32_t _buttonResponse) {
  ToBridge("OnCheckPermissionCamera", {{"response", _buttonResponse}},
           [=](IOnTSDK& t) { t.OnCheckPermissionCamera(_buttonResponse); });
}

// The crash details go to the bridge but are left out of the trace line, which carries just the
// message.
void Client::OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) {
  ToBridge("OnCrashReport", {{"message", _messageError}},
           [=](IOnTSDK& t) { t.OnCrashReport(_crashDetails, _messageError); });
}
