/*
 * Starts the SDK as a chain of callbacks, then passes the game's calls on to the services. Create
 * leads to Init, which starts the services and asks the bridge for the client id; the init answer
 * goes to the rules store, whose first delivery creates the views, and FinishStart runs when they
 * are ready. A deadline routine runs alongside and can step in for a late answer, so
 * m_isInitAnswered, m_isStarting and m_isStarted decide which path does the work.
 */
#include "sdk/TambroCenter.h"

#include <utility>

#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/Prefs.h"
#include "plugin_contract/PluginRuntime.h"
#include "sdk/Ads/AdUnits/AdUnitsAndroid.h"
#include "sdk/Ads/AdUnits/AdUnitsDummyAndroid.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/Ads/Orvex.h"
#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Ads/Units/Own/OwnNetwork.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Bridge/TSDK.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/Net/Records/TRate.h"
#include "sdk/Platforms/Platform.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroCenterTemplate.h"
#include "sdk/TambroConfig.h"
#include "sdk/TambroNotification.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/Rate/ViewRateApp.h"
#include "sdk/Views/Screens/Settings/ViewSettings.h"
#include "sdk/Views/Screens/ViewAppQuitTry.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewsFullScreens.h"
#include "sdk/VivuriDev.h"

namespace {
constexpr int kFrameRate = 60;

void Step(const char* step) { eng::EventTrace::Emit("sdk", {{"step", step}}); }

// The stored switch: 0 on, 1 off; a missing key is written as on the first time it is read.
bool ReadSwitch(const char* key) {
  if (!eng::Prefs::HasKey(key)) eng::Prefs::SetInt(key, 0);
  return eng::Prefs::GetInt(key, 0) == 0;
}
}  // namespace

// mi_this is set early in Init, so a second call made while the start-up is still running is
// answered _ALREADY_INSTALLED, even though the first caller has not had its _INSTA yet.
void TambroCenter::Create(DL_OnResult _onResult) {
  if (mi_this) {
    if (_onResult) _onResult(ETambroResult::_ALREADY_INSTALLED);
    return;
  }
  TambroCenter* centre = TambroCenterTemplate::Instantiate(kTemplate);
  if (!centre) {
    eng::Log::Error("ERROR.. 001");
    // Answered, so that the preloader retries instead of waiting for ever.
    if (_onResult) _onResult(ETambroResult::_ERROR);
    return;
  }
  centre->Init(std::move(_onResult));
}

TambroCenter::~TambroCenter() {
  // The handler captures this centre, so it has to go with it; 0 means that none was registered.
  // The singletons are cleared only if they still point here, so an old centre's end leaves a
  // newer one in place.
  if (m_quitHandler) eng::AppLifecycle::RemoveQuitHandler(m_quitHandler);
  if (mc_this != this) return;
  mc_this = nullptr;
  mi_this = nullptr;
  mi_thisExtra = nullptr;
}

void TambroCenter::Init(DL_OnResult _onResult) {
  eng::GameObject::DontDestroyOnLoad(&gameObject());
  eng::AppLifecycle::SetKeepScreenOn(true);
  Step("keep");
  // Set before any service starts, because the hooks find the centre through _center() and drop
  // their calls when it is null.
  mc_this = this;
  mi_this = this;
  mi_thisExtra = this;
  TambroCenter* self = this;
  // Compares the captured pointer without using what it points to, so the reset also works after
  // this centre has been destroyed.
  SdkSingletons::AddReset([self] {
    if (mc_this != self) return;
    mc_this = nullptr;
    mi_this = nullptr;
    mi_thisExtra = nullptr;
  });
  mDL_onResult = std::move(_onResult);
  m_monoBehaviour = this;
  m_quitHandler = eng::AppLifecycle::AddQuitHandler([this] { OnQuit(); });
  TakeSettings();
  StartServices();
  StartBridge();
}

void TambroCenter::TakeSettings() {
  const TambroCenterSettings& settings = TambroConfig::_this().centre;
  m_eventsUID = settings.m_eventsUID;
  m_developerName = settings.m_developerName;
  m_urlYourSite = settings.m_urlYourSite;
  m_isNotification = settings.m_isNotification;
  m_isAddNotificationDefault = settings.m_isAddNotificationDefault;
}

void TambroCenter::StartServices() {
  dbLocal::Create();
  Step("localStore");
  // The hooks reach the centre through its singleton: the services outlive a centre that a test's world ends.
  Orvex::Create([](DL_OnDone onDone) {
    if (TambroCenter* centre = _center()) centre->OnOrvexInitFirst(std::move(onDone));
  });
  OwnNetwork::Install();
  Step("rulesStore");
  VivuriDev* facade = gameObject().GetComponent<VivuriDev>();
  if (!facade) facade = gameObject().AddComponent<VivuriDev>();  // a template without one still has ads answered
  // Initialised before its values are read: the backend account and the device info below are both
  // built from the facade.
  facade->Init();
  // Either component may be missing from the template; Platform then hands out an empty id set for
  // that mode.
  Platform::SetAdUnitsData(gameObject().GetComponent<AdUnitsAndroid>(),
                           gameObject().GetComponent<AdUnitsDummyAndroid>());
  Step("facade");
  if (m_isNotification) {
    gameObject().AddComponent<TambroNotification>()->Init(m_isAddNotificationDefault);
    Step("reminder");
  }
  ThreadTimer::Create();
  Step("timer");
  NetRequest::Create(&gameObject(),
                     NetAccount{facade->_vivuriDevAccountId(), facade->_vivuriDevToken(), facade->_isTesting(),
                                facade->_eContentRating()},
                     TambroConfig::_this().backend);
  Step("backend");
  DevInfo::Create(facade->GetPackageName(), facade->_eStoreType());
  Step("device");
}

void TambroCenter::StartBridge() {
  TSDK::Targets targets;
  // The targets hold no pointers: each looks its singleton up when called, so an answer that
  // arrives after that object has gone is dropped.
  targets.onInit = [](const std::string& json, EAdUnitType::E kind) {
    if (TambroCenter* centre = _center()) centre->OnInitAnswer(json, kind);
  };
  targets.onAddNetworkInit = [](EAdNetworkType::E network, bool permission) {
    if (Orvex* rules = Orvex::_this()) rules->OnAddNetworkInit(network, permission);
  };
  targets.onChangeOrientation = [](int32_t orientation) {
    if (TambroViews* views = TambroViews::_this()) views->ChangeOrientation(orientation);
  };
  targets.setContentRating = [](int32_t rating) {
    if (auto* facade = dynamic_cast<VivuriDev*>(VivuriDev::_this())) facade->SetContentRating(rating);
  };
  // Started before the check for the plug-in, because without one this routine is what finishes
  // the start-up.
  StartRoutine("IEStartDeadline", IEStartDeadline());
  if (!contract::PluginRuntime::Get()) {
    // A process without the plug-in (a tool building the scenes): no client id will come, the deadline
    // installs the stored defaults.
    eng::Log::Info("SDK: no plug-in runtime; the start-up goes on without the host bridge");
    return;
  }
  TSDK::Create(std::move(targets));
  Step("bridge");
  TSDK::mc_this->GetClientID();
  Step("clientId");
}

void TambroCenter::OnInitAnswer(const std::string& _json, int32_t _eAdUnitType) {
  // Set even for an empty answer, so that the deadline routine does not install the defaults a
  // second time.
  m_isInitAnswered = true;
  // Only an empty answer is turned away here; one with content that comes after the deadline still
  // goes to the rules store below.
  if (m_isDeadlineDefaults && _json.empty()) {
    eng::Log::Info("SDK: the backend gave no init answer; the stored defaults installed at the deadline stay");
    return;
  }
  Orvex* rules = Orvex::_this();
  if (!rules) return;
  if (_json.empty()) {
    eng::Log::Warning(
        TambroConfig::_this().hasBackend()
            ? "SDK: neither the backend nor its mirror answered the init request; the stored defaults are installed"
            : "SDK: no backend in the configuration; the stored defaults are installed");
    Step("initEmpty");
    return rules->OnInit(_json, EAdUnitType::E(_eAdUnitType), Orvex::Source::Unanswered);
  }
  const bool mirror = NetRequest::mc_this && NetRequest::mc_this->_isInitFromMirror();
  Step(mirror ? "initMirror" : "initAnswer");
  rules->OnInit(_json, EAdUnitType::E(_eAdUnitType), mirror ? Orvex::Source::Mirror : Orvex::Source::Backend);
}

// With limits of 3 s and 1 s, no answer by 3 s installs the defaults, and if the views have still
// not been started by 4 s they are started without rules. The second wait runs even when the
// answer came in time, so an answer at 1 s with silent networks also leads to a start at 4 s.
eng::Routine TambroCenter::IEStartDeadline() {
  co_await eng::Seconds{kStartDeadline};
  if (!m_isInitAnswered) {
    eng::Log::Warning("SDK: no init answer within the start-up deadline; the stored defaults are installed");
    Step("deadline");
    m_isDeadlineDefaults = true;
    if (Orvex* rules = Orvex::_this()) rules->OnInit("", EAdUnitType::_SELECT, Orvex::Source::Unanswered);
  }
  co_await eng::Seconds{kNetworkGrace};
  if (m_isStarting) co_return;
  // The rules wait for an ad network that has not answered; they follow when it does.
  eng::Log::Warning("SDK: the ad networks have not answered within the start-up deadline; the game goes on");
  Step("deadlineStart");
  StartViews(nullptr);
}

// The rules and the deadline can both ask for the views, and m_isStarting lets only the first of
// them create them. The callback of late rules is not lost: WhenStarted runs it now or at the end
// of the start.
void TambroCenter::OnOrvexInitFirst(DL_OnDone _onDone) {
  // Started at the deadline already: the first rules go in once the start is over.
  if (m_isStarting) return WhenStarted(std::move(_onDone));
  StartViews(std::move(_onDone));
}

void TambroCenter::StartViews(DL_OnDone _onDone) {
  m_isStarting = true;
  Step("views");
  TambroViews::Create([this, onDone = std::move(_onDone)] { FinishStart(onDone); });
}

void TambroCenter::FinishStart(const DL_OnDone& _onDone) {
  const IVivuriDevGet* facade = VivuriDev::_thisGet();
  // Without a facade every use flag is false and no scheduler is created. The first entry names
  // std::pair so that the braced entries after it take the same type.
  for (auto [used, kind] : {std::pair{facade && facade->_bannerIsUse(), EAdUnitType::_BANNER},
                            {facade && facade->_interstitialIsUse(), EAdUnitType::_INTERSTITIAL},
                            {facade && facade->_rewardIsUse(), EAdUnitType::_REWARD},
                            {facade && facade->_gameTopIsUse(), EAdUnitType::_GAME_TOP}})
    if (used) Schedulers::Create(kind);
  Step("schedulers");
  ThreadTimer::Init(&gameObject());
  Step("timerRun");
  StartEvents();
  // Raised before the callbacks, so a WhenStarted call made from inside one runs at once and is
  // not added to a list already handed out.
  m_isStarted = true;
  Step("started");
  if (mDL_onResult) {
    DL_OnResult onResult = std::move(mDL_onResult);
    mDL_onResult = nullptr;
    onResult(ETambroResult::_INSTA);
  }
  // After a deadline start _onDone is null and late rules wait in this list: if the views are
  // begun at 4 s and the rules arrive at 5 s, before the views are ready, this loop runs their
  // callback.
  std::vector<DL_OnDone> waiting = std::move(ml_onStarted);
  ml_onStarted.clear();
  for (const DL_OnDone& onStarted : waiting)
    if (onStarted) onStarted();
  eng::FramePacer::SetTargetFrameRate(kFrameRate);
  // Last, so the first rules go in only after the creator and the waiting callers have heard of
  // the start.
  if (_onDone) _onDone();
}

void TambroCenter::WhenStarted(DL_OnDone _onDone) {
  if (!_onDone) return;
  if (m_isStarted) return _onDone();
  ml_onStarted.push_back(std::move(_onDone));
}

void TambroCenter::StartEvents() {
  // With no events id or no backend object m_isEventsActive stays false, and AddEvents drops
  // whatever it is given.
  if (m_eventsUID.empty()) return;
  INetRequest* net = NetRequest::_this();
  if (!net) return;
  net->SetEventsUID(
      [](bool started) {
        if (TambroCenter* centre = _center()) centre->m_isEventsActive = started;
      },
      m_eventsUID);
  Step("events");
}

// Switches

bool TambroCenter::GetMusic() { return ReadSwitch(mk_music); }
bool TambroCenter::GetSound() { return ReadSwitch(mk_sound); }
// The stored value is inverted: SetMusic(true) writes 0, and GetMusic reads 0 as on.
void TambroCenter::SetMusic(bool _status) { eng::Prefs::SetInt(mk_music, _status ? 0 : 1); }
void TambroCenter::SetSound(bool _status) { eng::Prefs::SetInt(mk_sound, _status ? 0 : 1); }

void TambroCenter::OnApplicationPause(bool paused) {
  if (ThreadTimer::_this()) ThreadTimer::OnAppPause(paused);
  // A paused application may be ended without a quit.
  if (paused) SendSessionTime();
}

void TambroCenter::OnQuit() {
  const auto* timer = static_cast<const ThreadTimer*>(ThreadTimer::_this());
  if (timer && !timer->m_isRun) return;  // AppQuit has reported already
  SendSessionTime();
  eng::HttpClient::Shared().Drain(kQuitGraceMs);
}

void TambroCenter::SendSessionTime() {
  INetRequest* net = NetRequest::_this();
  IThreadTimer* timer = ThreadTimer::_this();
  if (!net || !timer || !m_isStarted) return;
  const int32_t seconds = timer->GetActiveTimeInSecond(0);
  // The remembered value starts at -1, so even a first report of 0 seconds goes out. A pause at
  // 120 s sends 120, a quit with the timer still at 120 sends nothing, and one at 150 sends 150,
  // not the difference of 30.
  if (seconds == m_reportedSeconds) return;  // a quit while paused has nothing new to say
  m_reportedSeconds = seconds;
  net->SendSessionTime(seconds);
}

int32_t TambroCenter::GetLanguage() {
  if (ILocales* locales = Locales::_this()) return locales->GetLanguage();
  return Locales::kEnglish;  // before the views root: the table is not read yet
}

// Screens

void TambroCenter::ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  if (IViewSettings* settings = ViewSettings::_this())
    return settings->Show(std::move(_onBeforeShowing), std::move(_onFinish));
  // No views root: the caller still hears the whole close.
  eng::Log::Error("TambroCenter: no settings screen to show; refused");
  if (_onBeforeShowing) _onBeforeShowing(true);
  if (_onBeforeShowing) _onBeforeShowing(false);
  if (_onFinish) _onFinish();
}

void TambroCenter::ShowParentControl(DL_OnButtonResponce _onButtonResponce) {
  IViewParentControl* gate = ViewParentControl::_this();
  if (!gate) {
    // No views root: nothing guards the parents' screens, so they stay shut.
    eng::Log::Error("TambroCenter: no parental gate to show; refused");
    if (_onButtonResponce) _onButtonResponce(EButtonResponse::_ESC);
    return;
  }
  // Paired with the Deactivated call in the callback. The answer is passed on first, and the layer
  // is looked up again afterwards because it may have gone by then.
  if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Activated(false);
  gate->Show([_onButtonResponce](EButtonResponse::E answer) {
    if (_onButtonResponce) _onButtonResponce(answer);
    if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Deactivated();
  });
}

void TambroCenter::ShowRateApp(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult) {
  const bool open = TRate::IsRateShow();
  IViewRateApp* dialog = ViewRateApp::_this();
  if (open && dialog) return dialog->Show(std::move(_onBeforeShowing), std::move(_onRateAppResult));
  if (open) eng::Log::Info("TambroCenter: the rate window is open, but there is no rate dialog; answered as none");
  if (_onRateAppResult) _onRateAppResult(ERateAppResult::_NONE);
}

void TambroCenter::AppQuitTry(DL_OnButtonResponce _onButtonResponce) {
  if (IViewAppQuitTry* offer = ViewAppQuitTry::_this()) return offer->Show(std::move(_onButtonResponce));
  // No views root: nothing to ask with, so the answer is to leave.
  eng::Log::Error("TambroCenter: no exit offer to show; leaving");
  if (_onButtonResponce) _onButtonResponce(EButtonResponse::_YES);
}

// Device, events, quitting

void TambroCenter::GetData(DL_OnGetData _onGetData) {
  // Without device info the callback is not called, so a caller must not depend on it; without a
  // facade the store type is given as Google Play.
  const IDevInfo* info = DevInfo::_this();
  if (!_onGetData || !info) return;
  const IVivuriDev* facade = VivuriDev::_this();
  _onGetData(info->_CLIENT_ID(), info->_CLIENT_TYPE(), info->_STORE_TYPE(), info->_OPERATING_SYSTEM_VERSION(),
             info->_PACKAGE_NAME(), info->_BUNDLE_CODE(), info->_DEVICE_LANGUAGE(),
             facade ? facade->_eStoreType() : EStoreType::_GOOGLE_PLAY);
}

void TambroCenter::ChangeOrientation(int32_t _orientation) {
  if (ITSDK* bridge = TSDK::_this()) bridge->ChangeOrientation(_orientation);
}

void TambroCenter::AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                             float _value) {
  // Events are dropped, not queued, until the backend has reported the events as started.
  if (!m_isEventsActive) return;
  if (INetRequest* net = NetRequest::_this()) net->AddEvents(_name, _subName, _extra, _value);
}

void TambroCenter::AppQuit() {
  if (ITSDK* bridge = TSDK::_this())
    bridge->AppQuit();  // the session report, the plug-in, then the quit
  else if (eng::Engine::HasCurrent())
    eng::AppLifecycle::Quit(eng::Engine::Current(), "game");
}

// Links and sharing

void TambroCenter::OpenLink(const char* what, const std::string& url) {
  // Platform gives an empty rating or more-games link for a store type it does not know, and that
  // case ends here.
  if (url.empty()) {
    eng::Log::Warning(eng::Log::Cat("TambroCenter: no ", what, " link for this store"));
    return;
  }
  eng::UrlOpener::Open(url);
}

void TambroCenter::RateAppGotoMarket() { OpenLink("rating", Platform::GetPathRateApp()); }
void TambroCenter::OpenSite() { OpenLink("site", Platform::GetUrlSite(m_urlYourSite)); }
void TambroCenter::MoreGames() { OpenLink("more-games", Platform::GetUrlMoreGames(m_developerName)); }

void TambroCenter::SharedLink(const std::string& _title, const std::string& _link) {
  if (ITSDK* bridge = TSDK::_this()) bridge->SharedLink(_title, _link);
}

void TambroCenter::SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                               const std::string& _imageType) {
  if (ITSDK* bridge = TSDK::_this()) bridge->SharedImage(_titleOrUrl, _imageName, _imageType);
}

void TambroCenter::CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) {
  // The caller expects an answer here, so a missing bridge is answered too, while the sharing
  // calls above simply do nothing without one.
  if (ITSDK* bridge = TSDK::_this()) return bridge->CheckPermissionCamera(std::move(_onButtonResponce));
  eng::Log::Error("TambroCenter: no host bridge; the camera check is answered no");
  if (_onButtonResponce) _onButtonResponce(EButtonResponse::_NO);
}
