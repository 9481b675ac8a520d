#include "sdk/Offline/OfflineTambro.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/storage/Prefs.h"
#include "sdk/Bridge/TSDK.h"
#include "sdk/Offline/OfflineBackend.h"
#include "sdk/Net/Records/TRate.h"
#include "sdk/Offline/OfflineBridge.h"
#include "sdk/Platforms/Platform.h"
#include "sdk/TambroConfig.h"
#include "sdk/TambroEntry.h"
#include "sdk/UMTD.h"
#include "sdk/Views/Screens/Rate/ViewRateApp.h"
#include "sdk/Views/Screens/ViewAppQuitTry.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace {
constexpr int kRussian = 30;
constexpr int kUkrainian = 38;
}  // namespace

OfflineTambro* OfflineTambro::Create() {
  eng::GameObject* root = eng::GameObject::Create("TambroCenter");
  eng::GameObject::DontDestroyOnLoad(root);
  auto* centre = root->AddComponent<OfflineTambro>();
  root->AddComponent<UMTD>();  // before anything can hand work to the main thread
  TambroCenter::mi_this = centre;
  TambroCenter::mi_thisExtra = centre;
  root->AddComponent<VivuriDev>()->Init();
  OfflineBackend::Start(root, TambroConfig::_this());  // the backend client, before the bridge needs it
  OfflineBridge::Start(root);
  eng::Log::Info("SDK: offline stand-in created");
  return centre;
}

OfflineTambro::~OfflineTambro() {
  if (TambroCenter::mi_this == this) TambroCenter::mi_this = nullptr;
  if (TambroCenter::mi_thisExtra == this) TambroCenter::mi_thisExtra = nullptr;
}

bool OfflineTambro::GetMusic() { return eng::Prefs::GetInt(kMusicKey, 0) == 0; }
bool OfflineTambro::GetSound() { return eng::Prefs::GetInt(kSoundKey, 0) == 0; }

int32_t OfflineTambro::GetLanguage() {
  // The languages the game speaks; every other one falls back to English.
  int system = eng::SystemLanguage::Get();
  return system == kRussian || system == kUkrainian ? system : eng::SystemLanguage::kEnglish;
}

void OfflineTambro::ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  if (_onBeforeShowing) _onBeforeShowing(true);
  // Passed or refused, the caller hears the same close: there is no settings screen to show yet.
  ShowParentControl([_onBeforeShowing, _onFinish](EButtonResponse::E) {
    if (_onBeforeShowing) _onBeforeShowing(false);
    if (_onFinish) _onFinish();
  });
}

void OfflineTambro::ShowParentControl(DL_OnButtonResponce _onButtonResponce) {
  IViewParentControl* gate = ViewParentControl::_this();
  if (!gate) {
    // No views root (its template is missing): nothing guards the parents' screens, so they stay shut.
    eng::Log::Error("OfflineTambro: no parental gate to show; refused");
    if (_onButtonResponce) _onButtonResponce(EButtonResponse::_ESC);
    return;
  }
  if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Activated(false);
  gate->Show([_onButtonResponce](EButtonResponse::E answer) {
    if (_onButtonResponce) _onButtonResponce(answer);
    if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Deactivated();
  });
}

void OfflineTambro::AppQuit() {
  if (TSDK::_this())
    TSDK::_this()->AppQuit();  // the session report, the plug-in, then the quit
  else if (eng::Engine::HasCurrent())
    eng::AppLifecycle::Quit(eng::Engine::Current(), "game");
}

void OfflineTambro::ShowRateApp(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult) {
  IViewRateApp* dialog = ViewRateApp::_this();
  if (dialog && TRate::IsRateShow()) return dialog->Show(std::move(_onBeforeShowing), std::move(_onRateAppResult));
  if (_onRateAppResult) _onRateAppResult(ERateAppResult::_NONE);
}

void OfflineTambro::RateAppGotoMarket() { eng::UrlOpener::Open(Platform::GetPathRateApp()); }

void OfflineTambro::AppQuitTry(DL_OnButtonResponce _onButtonResponce) {
  if (IViewAppQuitTry* offer = ViewAppQuitTry::_this()) return offer->Show(std::move(_onButtonResponce));
  // No views root (its template is missing): nothing to ask with, so the answer is to leave.
  eng::Log::Error("OfflineTambro: no exit offer to show; leaving");
  if (_onButtonResponce) _onButtonResponce(EButtonResponse::_YES);
}
