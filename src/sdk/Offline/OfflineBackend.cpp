/*
 * Starts the backend client and then measures play time for it. Start runs once and, if it gets
 * through, adds the component to the host; from then on Update adds up unpaused frame time, and a
 * pause or a quit sends the total through NetRequest. Start needs the ads facade to exist already,
 * because the account, the store and the kinds in use are read from it.
 */
#include "sdk/Offline/OfflineBackend.h"

#include <cstdio>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Device.h"
#include "plugin_contract/PluginRuntime.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/Net/Records/TOrvex_Init.h"
#include "sdk/TambroConfig.h"
#include "sdk/VivuriDev.h"

namespace {
// A random id in the form of the ids a phone reports.
std::string NewClientId() {
  std::random_device device;
  std::mt19937_64 bits((uint64_t(device()) << 32) ^ device());
  uint64_t high = bits(), low = bits();
  char text[40];
  // The two 64-bit draws are cut into groups of 8, 4, 4, 4 and 12 hex digits: high gives the first
  // three, the top 16 bits of low the fourth and its lower 48 bits the last. With four dashes that
  // is 36 characters and a terminator, which fits the 40-byte buffer.
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(high >> 32), unsigned(high >> 16) & 0xffff,
                unsigned(high) & 0xffff, unsigned(low >> 48), static_cast<unsigned long long>(low & 0xffffffffffffULL));
  return text;
}

// The stored client id, or a new one (the device information stores it).
std::string ClientId() {
  std::string stored = dbLocal::_this()->_clientID();
  return stored.empty() ? NewClientId() : stored;
}
}  // namespace

std::string OfflineBackend::AdTypeList(const IVivuriDevGet& facade) {
  std::string list;
  for (auto [inUse, kind] : {std::pair{facade._bannerIsUse(), EAdUnitType::_BANNER},
                             {facade._interstitialIsUse(), EAdUnitType::_INTERSTITIAL},
                             {facade._rewardIsUse(), EAdUnitType::_REWARD},
                             {facade._gameTopIsUse(), EAdUnitType::_GAME_TOP}})
    if (inUse) list += std::to_string(int(kind)) + ",";
  // Each kind in use leaves a comma behind it, so "0,2," becomes "0,2". With no kind in use the
  // list is empty and must not be popped.
  if (!list.empty()) list.pop_back();
  return list;
}

bool OfflineBackend::Start(eng::GameObject* host, const TambroConfig& config) {
  if (!config.hasBackend()) return false;
  IVivuriDev* facade = VivuriDev::_this();
  IVivuriDevGet* settings = VivuriDev::_thisGet();
  if (!facade || !settings) {
    eng::Log::Error("SDK: no ads facade; the backend is not reached");
    return false;
  }
  dbLocal::Create();
  DevInfo::Create(facade->GetPackageName(), facade->_eStoreType());
  NetRequest::Create(host,
                     NetAccount{facade->_vivuriDevAccountId(), facade->_vivuriDevToken(), settings->_isTesting(),
                                facade->_eContentRating()},
                     config.backend);
  INetRequest* net = NetRequest::_this();
  // With the plug-in, the bridge sends the init request and the install report once the plug-in
  // has given the client id and the referrer. Without one nothing would, so the stand-in does.
  if (!contract::PluginRuntime::Get()) {
    // ClientId reads the local store, so this has to stay below dbLocal::Create.
    DevInfo::_thisW()->OnCreate(kClientType, ClientId(), eng::Device::SystemVersion(), kBundleCode);
    net->OrvexInit([](const std::string& answer, const std::any&) { OnInit(answer); }, EAdUnitType::_SELECT,
                   AdTypeList(*settings), true);
    if (dbLocal::_this()->_firstStart()) net->OnInstallRefferer("");
  }
  if (!config.centre.m_eventsUID.empty()) net->SetEventsUID(nullptr, config.centre.m_eventsUID);
  // Added last, so a start that returned early leaves no clock running and no quit handler
  // registered.
  host->AddComponent<OfflineBackend>();
  eng::Log::Info("SDK: the offline stand-in talks to the backend");
  return true;
}

void OfflineBackend::OnInit(const std::string& answer) {
  if (answer.empty()) {
    eng::Log::Warning("SDK: no init answer; the stored settings stay");
    return;
  }
  if (!TOrvex_Init::Parse(answer)) eng::Log::Warning("SDK: the init answer does not read; the stored settings stay");
}

OfflineBackend::OfflineBackend() {
  // The handler captures this, so the destructor has to remove it or a later quit would call into
  // a destroyed component.
  m_quitHandler = eng::AppLifecycle::AddQuitHandler([this] { OnQuit(); });
}

OfflineBackend::~OfflineBackend() { eng::AppLifecycle::RemoveQuitHandler(m_quitHandler); }

void OfflineBackend::Update() {
  if (!m_isPaused) m_activeSeconds += eng::Time::deltaTime();
}

void OfflineBackend::OnApplicationPause(bool paused) {
  m_isPaused = paused;
  // A paused application may be ended without a quit.
  if (paused) SendSessionTime();
}

void OfflineBackend::OnQuit() {
  SendSessionTime();
  // Drain comes after the report, so that the report is among the requests it waits for.
  eng::HttpClient::Shared().Drain(kQuitGraceMs);
}

// Sends the whole total since the start, not the part since the last report: pauses at 12.7 s and
// 30.2 s send 12 and 30. The reported value begins at -1, so even a total of 0 is sent once.
void OfflineBackend::SendSessionTime() {
  // A quit while paused has nothing new to say.
  if (!NetRequest::_this() || activeSeconds() == m_reportedSeconds) return;
  m_reportedSeconds = activeSeconds();
  NetRequest::_this()->SendSessionTime(m_reportedSeconds);
}
