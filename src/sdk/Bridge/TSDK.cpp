/*
 * Passes the SDK's requests to the plug-in's client and brings the answers back to the backend
 * client, the installed targets or a waiting handler. Client id, network and camera requests share
 * one pattern: a watchdog is started before the plug-in is called, and whichever comes first, the
 * answer or the timeout, settles it, so a later one is dropped. The start is a chain: the client
 * id, or its timeout, fills the device information, sends the init request and then asks for the
 * install referrer.
 */
#include "sdk/Bridge/TSDK.h"

#include <any>
#include <charconv>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/CrashReports.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/Platforms/Platform.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroConfig.h"

namespace {

const VivuriDevSettings& Facade() { return TambroConfig::_this().facade; }

// Calls `target` if the part that takes it is there; otherwise says what was lost.
template <class F, class... A>
void Deliver(const F& target, const char* what, A&&... args) {
  // Nothing is queued for a target that is set later.
  if (target)
    target(std::forward<A>(args)...);
  else
    eng::Log::Error(std::string("TSDK: nothing takes ") + what + " yet; it is dropped");
}

// The decimal store type of the device information; the facade's when it is not a number.
int32_t StoreTypeNumber() {
  // The whole text has to be a number: "12a" parses as 12 but stops before the end, so it is
  // refused, and an empty text gives an error code. Both end with the facade's store type.
  std::string text = DevInfo::_this() ? DevInfo::_this()->_STORE_TYPE() : "";
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && end == text.data() + text.size()) return value;
  eng::Log::Error("TSDK: the store type \"" + text + "\" is not a number; using the facade's");
  return Facade().me_storeType;
}

}  // namespace

// Only the first call counts; the targets of a later one are ignored. One object stands behind all
// three static pointers, so the reset deletes it once and clears each of them.
void TSDK::Create(Targets targets) {
  if (mi_this) return;
  PluginTrace::SetMainThread();
  mc_this = new TSDK(std::move(targets));
  mi_this = mc_this;
  IAdsBridge::mi_this = mc_this;
  SdkSingletons::AddReset([] {
    delete mc_this;
    mc_this = nullptr;
    mi_this = nullptr;
    IAdsBridge::mi_this = nullptr;
  });
}

TSDK::TSDK(Targets targets) : m_targets(std::move(targets)) {
  // The client gets this bridge while it is still being built, before the static pointers are set.
  // mi_clientAds is only another view of the object mc_client holds, so it must not be used after
  // mc_client is gone.
  mc_client = Client::Create(this, Facade().m_isTesting, Facade().me_contentRating);
  mi_clientAds = mc_client.get();
}

// The watchdog callbacks capture this object, so every one still waiting is settled before the
// client is told to forget the bridge. The referrer's wait needs no such step, as it carries no
// callback.
TSDK::~TSDK() {
  // Watchdogs still waiting must not answer into a bridge that is gone.
  for (auto* wait : {&m_clientIdWait, &m_cameraWait})
    if (*wait) (*wait)->Settle();
  for (auto& [network, wait] : md_networkWait) wait->Settle();
  mc_client->Forget();
}

// Client id and the start of the backend

void TSDK::GetClientID() {
  // Only a request still waiting blocks a new one; after an answer or a timeout the id can be
  // asked for again.
  if (m_clientIdWait && !m_clientIdWait->settled()) return;  // asked already
  m_clientIdWait = Watchdog::Start(kClientIdWait, [this] {
    eng::Log::Warning("TSDK: the plug-in gave no client id in time; going on without one");
    const IDevInfo* info = DevInfo::_this();
    // Goes on with type 0 and an empty id, but keeps the system version and bundle code already
    // known, so that OnCreate does not replace them with empty texts.
    ClientIdKnown(0, "", info ? info->_OPERATING_SYSTEM_VERSION() : "", info ? info->_BUNDLE_CODE() : "");
  });
  mi_clientAds->GetClientID();
}

void TSDK::OnGetClientID(int32_t _clientType, const std::string& _clientId,
                         const std::string& _operating_system_version, const std::string& _bundle_code) {
  // Settling fails when the timeout has already gone on without the id. Taking the id then would
  // run the start a second time and send another init request.
  if (!m_clientIdWait || !m_clientIdWait->Settle()) {
    eng::Log::Warning("TSDK: a client id came after the start went on; dropped");
    return;
  }
  ClientIdKnown(_clientType, _clientId, _operating_system_version, _bundle_code);
}

// Both the plug-in's answer and the timeout end here, so the start goes on either way. The device
// information is filled before the requests that follow it.
void TSDK::ClientIdKnown(int32_t clientType, const std::string& clientId, const std::string& os,
                         const std::string& bundle) {
  if (IDevInfoW* info = DevInfo::_thisW()) info->OnCreate(clientType, clientId, os, bundle);
  Starting();
  GetInstallRefferer();
}

// Builds the comma-separated numbers of the ad kinds the facade has switched on. With two kinds a
// and b the loop leaves "a,b," and the last comma is cut off. With none the list stays empty, and
// the check is needed because pop_back on an empty string is undefined.
std::string TSDK::AdKindList() {
  std::string list;
  const VivuriDevSettings& f = Facade();
  for (auto [used, kind] :
       {std::pair{f.m_bannerIsUse, EAdUnitType::_BANNER}, std::pair{f.m_interstitialIsUse, EAdUnitType::_INTERSTITIAL},
        std::pair{f.m_rewardIsUse, EAdUnitType::_REWARD}, std::pair{f.m_gameTopIsUse, EAdUnitType::_GAME_TOP}})
    if (used) list += std::to_string(int(kind)) + ",";
  if (!list.empty()) list.pop_back();
  return list;
}

void TSDK::Starting() {
  INetRequest* net = NetRequest::_this();
  if (!net) {
    eng::Log::Warning("TSDK: no backend client; the init request is not sent");
    return;
  }
  net->OrvexInit(
      [this](const std::string& answer, const std::any& kind) {
        // The pointer form of any_cast gives null instead of throwing when the value holds another
        // type; the answer is then delivered under _SELECT.
        const auto* k = std::any_cast<EAdUnitType::E>(&kind);
        Deliver(m_targets.onInit, "the init answer", answer, k ? *k : EAdUnitType::_SELECT);
      },
      EAdUnitType::_SELECT, AdKindList(), true);
}

// Install referrer: asked at every start until one install report has gone through.

void TSDK::GetInstallRefferer() {
  const IdbLocal* store = dbLocal::_this();
  // Without a settings store it cannot be known whether the install was reported, so nothing is
  // asked.
  if (!store || !store->_firstStart()) return;
  // A bare pending mark with no time limit: it only lets OnGetInstallRefferer tell the one awaited
  // answer from a repeated or unasked one. If no answer comes, nothing else waits on it.
  m_refererAsked = std::make_shared<Watchdog::Pending>();
  mi_clientAds->GetInstallRefferer(StoreTypeNumber());
}

void TSDK::OnGetInstallRefferer(const std::string& _installRefferer) {
  if (!m_refererAsked || !m_refererAsked->Settle()) {
    eng::Log::Warning("TSDK: an install referrer nobody asked for; dropped");
    return;
  }
  if (INetRequest* net = NetRequest::_this()) net->OnInstallRefferer(_installRefferer);
}

// Ad networks

void TSDK::AddNetworkInit(EAdNetworkType::E _eAdNetworkType) {
  const AdUnitsData& ids = Platform::GetAdUnitsData();
  const int32_t store = Facade().me_storeType;
  // A network ends in one of three ways: refused at once because the store does not suit it, asked
  // through the plug-in under a watchdog, or granted at once because it needs no plug-in. All
  // three reach NetworkInitAnswer, so the target hears of them in the same way.
  switch (EAdNetworkType::GetName(_eAdNetworkType)) {
    case EAdNetworkType::_ADMOB:
      // The refusal carries an empty message, so it is delivered without a warning in the crash
      // reports.
      if (store != EStoreType::_GOOGLE_PLAY && store != EStoreType::_APPLE && store != EStoreType::_AMAZON)
        return NetworkInitAnswer(_eAdNetworkType, false, "");
      return AskNetwork(_eAdNetworkType, ids.GetAdmob().GetAppId());
    case EAdNetworkType::_FACEBOOK:
      return AskNetwork(_eAdNetworkType, ids.GetFacebook().GetAppId());
    case EAdNetworkType::_ENGINE_ADS:
      return AskNetwork(_eAdNetworkType, ids.GetEngineAds().GetAppId());
    case EAdNetworkType::_APPLOVIN:
      return AskNetwork(_eAdNetworkType, ids.GetAppLovin().GetAppId());
    case EAdNetworkType::_IRON_SOURCE:
      return AskNetwork(_eAdNetworkType, ids.GetIronSource().GetAppId());
    case EAdNetworkType::_HUADS:
      if (store != EStoreType::_HUAWEI) return NetworkInitAnswer(_eAdNetworkType, false, "");
      // The ids of this network may be absent; the plug-in is then asked with an empty app id.
      return AskNetwork(_eAdNetworkType, ids.GetHuAds() ? ids.GetHuAds()->GetAppId() : "");
    case EAdNetworkType::_CROSS_PROMOTION:
    case EAdNetworkType::_EXCHANGE:
    case EAdNetworkType::_TAMBRO_ADVERTISING:
    case EAdNetworkType::_GAME_OFFERS:
      return NetworkInitAnswer(_eAdNetworkType, true, "");
    case EAdNetworkType::_ERROR:
      return;  // no network: nothing at all
  }
}

// Asking again for a network settles its older wait first, so only the newest timeout can answer
// for it. The new wait is in the map before the plug-in is called, so an answer given inside that
// call is found too.
void TSDK::AskNetwork(EAdNetworkType::E network, const std::string& appId) {
  if (auto old = md_networkWait.find(network); old != md_networkWait.end()) old->second->Settle();
  md_networkWait[network] = Watchdog::Start(kNetworkInitWait, [this, network] {
    md_networkWait.erase(network);
    NetworkInitAnswer(network, false, "timeout");
  });
  mi_clientAds->AddNetworkInit(network, appId);
}

void TSDK::OnAddNetworkInit(int32_t _adNetworkType, bool _isPermissionReceived, const std::string& _messageError) {
  // A network has an entry only while its answer is awaited. The timeout and the accepted answer
  // both remove it, which is why a second answer finds nothing and is dropped.
  auto wait = md_networkWait.find(_adNetworkType);
  if (wait == md_networkWait.end() || !wait->second->Settle()) {
    eng::Log::Warning("TSDK: an answer of network " + std::to_string(_adNetworkType) +
                      " that was not asked for, or came a second time; dropped");
    return;
  }
  md_networkWait.erase(wait);
  NetworkInitAnswer(_adNetworkType, _isPermissionReceived, _messageError);
}

// The common end of refusals, grants, answers and timeouts. Only a message leads to a warning: a
// timeout reports the network's name with "= False" and the text "timeout", while an empty message
// goes to the target alone.
void TSDK::NetworkInitAnswer(int32_t network, bool permission, const std::string& message) {
  if (!message.empty())
    CrashReports::Warn(
        "TSDK", "OnAddNetworkInit",
        EAdNetworkType::ToString(EAdNetworkType::GetName(network)) + "= " + (permission ? "True" : "False"), message);
  Deliver(m_targets.onAddNetworkInit, "a network's answer", EAdNetworkType::GetName(network), permission);
}

// Orientation, rating, banner, sharing

void TSDK::ChangeOrientation(int32_t _screenOrientation) { mi_clientAds->ChangeOrientation(_screenOrientation); }

void TSDK::OnChangeOrientation(int32_t _screenOrientation) {
  Deliver(m_targets.onChangeOrientation, "an orientation", _screenOrientation);
}

// The rating goes two ways: to the plug-in and to the target installed at creation.
void TSDK::SetContentRating(int32_t _contentRating) {
  mi_clientAds->SetContentRating(_contentRating);
  Deliver(m_targets.setContentRating, "the content rating", _contentRating);
}

float TSDK::BannerGetHeight() { return mi_clientAds->BannerGetHeight(); }

float TSDK::BannerGetHeightExtra(EGravity::E _gravity) { return mi_clientAds->BannerGetHeightExtra(_gravity); }

void TSDK::SharedLink(const std::string& _title, const std::string& _link) { mi_clientAds->SharedLink(_title, _link); }

void TSDK::SharedImage(const std::string& _titleOrUrl, const std::string& _imageName, const std::string& _imageType) {
  mi_clientAds->SharedImage(_titleOrUrl, _imageName, _imageType);
}

// Camera permission: one question at a time; a second one while it waits is dropped.

void TSDK::CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) {
  // The stored handler is the mark of a waiting question. The handler of a second question is not
  // kept, so its caller hears nothing.
  if (mDL_onButtonResponce_CheckPermissionCamera) return;
  mDL_onButtonResponce_CheckPermissionCamera = std::move(_onButtonResponce);
  m_cameraWait = Watchdog::Start(kCameraWait, [this] {
    eng::Log::Warning("TSDK: the camera check was not answered in time; taken as no");
    CallOnce(mDL_onButtonResponce_CheckPermissionCamera, EButtonResponse::_NO);
  });
  mi_clientAds->CheckPermissionCamera();
}

void TSDK::OnCheckPermissionCamera(int32_t _buttonResponse) {
  // After the timeout the handler has already heard no, so a late answer must not reach it or a
  // newer question's handler.
  if (!m_cameraWait || !m_cameraWait->Settle()) {
    eng::Log::Warning("TSDK: a camera answer nobody waits for; dropped");
    return;
  }
  EButtonResponse::E response = EButtonResponse::E(_buttonResponse);
  // The plug-in sends a plain number, so it is checked against the range _YES to _ESC before the
  // handler gets it; anything outside counts as no.
  if (_buttonResponse < EButtonResponse::_YES || _buttonResponse > EButtonResponse::_ESC) {
    eng::Log::Error("TSDK: the camera answer " + std::to_string(_buttonResponse) + " is no button; taken as no");
    response = EButtonResponse::_NO;
  }
  CallOnce(mDL_onButtonResponce_CheckPermissionCamera, response);
}

// Crash reports and quitting

void TSDK::OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) {
  if (INetRequest* net = NetRequest::_this()) net->SendCrashReport(_crashDetails, _messageError);
}

// The order matters: the clock stops first so the session time no longer grows, the time is handed
// to the backend client, and only then are the plug-in and the engine told to quit. Without a
// timer a session time of 0 is sent.
void TSDK::AppQuit() {
  ThreadTimer::Stop();
  if (INetRequest* net = NetRequest::_this())
    net->SendSessionTime(ThreadTimer::_this() ? ThreadTimer::_this()->GetActiveTimeInSecond(0) : 0);
  mi_clientAds->AppQuit();
  // Engine::Current is used only when an engine exists, so without one the quit ends with the
  // plug-in.
  if (eng::Engine::HasCurrent()) eng::AppLifecycle::Quit(eng::Engine::Current(), "game");  // the game asked
}
