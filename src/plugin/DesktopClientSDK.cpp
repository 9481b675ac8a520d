#include "plugin/DesktopClientSDK.h"

#include <sys/utsname.h>

#include <map>

#include "engine/automation/EventTrace.h"
#include "engine/platform/Screen.h"

namespace desktop {
namespace {

constexpr const char* kBundleCode = "1";

// What the desktop does itself, beside the SDK's trace of the call.
void TraceDesktop(const std::string& action,
                  const eng::EventTrace::Fields& fields = eng::EventTrace::Fields::object()) {
  eng::EventTrace::Fields line{{"desktop", action}};
  if (fields.is_object()) line.update(fields);
  eng::EventTrace::Emit("plugin", line);
}

}  // namespace

DesktopClientSDK::DesktopClientSDK(std::shared_ptr<PluginCore> core, std::shared_ptr<contract::IOnClient> onClient,
                                   bool isTesting, int32_t contentRating)
    : core_(std::move(core)), onClient_(std::move(onClient)) {
  // A window whose aspect flips turns the "device", as a phone reports a rotation.
  orientationListener_ = eng::Screen::AddOrientationListener([this](int code) { ReportOrientation(code); });
  TraceDesktop("ClientSDK", {{"isTesting", isTesting}, {"contentRating", contentRating}});
}

DesktopClientSDK::~DesktopClientSDK() { eng::Screen::RemoveOrientationListener(orientationListener_); }

std::string DesktopClientSDK::OsVersion() {
  utsname name{};
  if (uname(&name) != 0) return "Linux";
  return std::string(name.sysname) + " " + name.release;
}

std::string DesktopClientSDK::NetworkName(int32_t network) {
  static const std::map<int32_t, std::string> names{{3, "_ADMOB"}, {4, "_FACEBOOK"}, {5, "_ENGINE_ADS"},
                                                    {6, "_HUADS"}, {7, "_APPLOVIN"}, {8, "_IRON_SOURCE"}};
  auto it = names.find(network);
  return it == names.end() ? "" : it->second;
}

void DesktopClientSDK::GetClientID() {
  if (quitting_) return;
  CallKnob knob = core_->script.Knob("GetClientID");
  if (core_->clientId.id.empty()) core_->clientId = ClientIdFile::Read(core_->dataFolder);
  std::string id = knob.empty ? "" : core_->clientId.id;
  core_->Answer(knob, [on = onClient_, id, error = core_->clientId.error, os = OsVersion()] {
    // A phone's plug-in reports its own failures the same way.
    if (!error.empty()) on->OnCrashReport("desktop plug-in: ClientIdFile", error);
    on->OnGetClientID(kClientTypeInstallation, id, os, kBundleCode);
  });
}

void DesktopClientSDK::GetInstallRefferer(int32_t _storeType) {
  if (quitting_) return;
  CallKnob knob = core_->script.Knob("GetInstallRefferer");
  // No store installed this copy: the referrer says so, as an organic install does.
  std::string referrer = knob.empty ? "" : "utm_source=desktop&utm_medium=organic&store=" + std::to_string(_storeType);
  core_->Answer(knob, [on = onClient_, referrer] { on->OnGetInstallRefferer(referrer); });
}

void DesktopClientSDK::ChangeOrientation(int32_t _screenOrientation) {
  // A desktop cannot turn its screen: the window's aspect decides, and that is what is reported.
  TraceDesktop("ChangeOrientation", {{"asked", _screenOrientation}, {"screen", eng::Screen::orientation()}});
  ReportOrientation(eng::Screen::orientation());
}

void DesktopClientSDK::ReportOrientation(int32_t code) {
  if (quitting_) return;
  core_->Answer(core_->script.Knob("ChangeOrientation"), [on = onClient_, code] { on->OnChangeOrientation(code); });
}

void DesktopClientSDK::SetContentRating(int32_t _contentRating) {
  // Every rating gets the installation's id here; nothing else depends on it on a desktop.
  TraceDesktop("SetContentRating", {{"contentRating", _contentRating}});
}

void DesktopClientSDK::AppQuit() {
  // The application quits itself; the plug-in only stops answering.
  quitting_ = true;
  TraceDesktop("AppQuit");
}

void DesktopClientSDK::AddNetworkInit(int32_t _adNetworkType, const std::string& _appId) {
  if (quitting_) return;
  CallKnob knob = core_->script.Knob("AddNetworkInit");
  NetworkScript network = core_->script.Network(NetworkName(_adNetworkType));
  if (network.init == InitAnswer::Never) return;
  bool granted = network.init == InitAnswer::Granted;
  std::string message = knob.empty ? "" : network.message;
  if (NetworkName(_adNetworkType).empty()) {
    granted = false;
    message = "no such network: " + std::to_string(_adNetworkType);
  }
  core_->Answer(knob, [on = onClient_, inits = core_->inits, _adNetworkType, granted, message] {
    if (granted) inits->Grant(_adNetworkType);
    on->OnAddNetworkInit(_adNetworkType, granted, message);
  });
  TraceDesktop("AddNetworkInit", {{"network", _adNetworkType}, {"appId", _appId}, {"granted", granted}});
}

float DesktopClientSDK::BannerGetHeight() {
  // A banner keeps its size in density-independent pixels: on a desktop the window's height is the density.
  return kBannerHeightOf720 * float(eng::Screen::height()) / 720.0f;
}

float DesktopClientSDK::BannerGetHeightExtra(int32_t) { return 0; }  // no cut-outs or system bars

void DesktopClientSDK::SharedLink(const std::string& _title, const std::string& _link) {
  TraceDesktop("SharedLink", {{"title", _title}, {"link", _link}});
}

void DesktopClientSDK::SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                                   const std::string& _imageType) {
  TraceDesktop("SharedImage", {{"title", _titleOrUrl}, {"image", _imageName}, {"type", _imageType}});
}

void DesktopClientSDK::CheckPermissionCamera() {
  if (quitting_) return;
  core_->Answer(core_->script.Knob("CheckPermissionCamera"),
                [on = onClient_, answer = core_->script.camera] { on->OnCheckPermissionCamera(answer); });
}

}  // namespace desktop
