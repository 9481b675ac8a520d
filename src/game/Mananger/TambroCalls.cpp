/*
 * Wraps the SDK entry points so that a call is traced, its callbacks are wrapped to be traced too,
 * and the request is passed to the SDK singleton. Where the singleton is absent, the method logs
 * that and itself gives the final answer the caller waits for. That answer arrives before the
 * method returns, so callers must have their state ready before they call.
 */
#include "game/Mananger/TambroCalls.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"

namespace {

using Fields = eng::EventTrace::Fields;

void TraceCall(const char* name) { eng::EventTrace::Emit("sdk", {{"call", name}}); }

void TraceCallback(const char* name, Fields args = Fields::object()) {
  Fields f = {{"callback", name}};
  // The extra arguments are merged beside the callback's name, giving one flat event.
  for (auto it = args.begin(); it != args.end(); ++it) f[it.key()] = it.value();
  eng::EventTrace::Emit("sdk", f);
}

void Missing(const char* what) { eng::Log::Error(std::string("SDK ") + what + " is missing"); }

// The wrapper can be called even when the caller passed an empty function: the event is still
// traced and the empty function is skipped. That is why the fallbacks below call their wrappers
// without a check.
DL_OnDone Traced(const char* name, DL_OnDone f) {
  return [name, f = std::move(f)] {
    TraceCallback(name);
    if (f) f();
  };
}

// Same wrapping for callbacks that report whether something is about to show (true) or has gone
// again (false).
DL_OnBeforeShowing Traced(const char* name, DL_OnBeforeShowing f) {
  return [name, f = std::move(f)](bool shown) {
    TraceCallback(name, {{"isBeforeShowing", shown}});
    if (f) f(shown);
  };
}

}  // namespace

void TambroCalls::IsTambro(DL_OnDone _onDone) {
  TraceCall("IsTambro");
  TambroPreloader::IsTambro(Traced("IsTambro.onDone", std::move(_onDone)));
}

void TambroCalls::FirebaseInit() {
  TraceCall("TambroFirebase.Init");
  TambroFirebase::Init();
}

void TambroCalls::StartingFrom50(OnFader _onFader100) {
  TraceCall("StartingFrom50");
  OnFader cb = Traced("StartingFrom50.onFader100", std::move(_onFader100));
  // The callback is moved away only on this returning branch, so it is still intact for the
  // fallback below. The other methods with callbacks rely on the same order.
  if (IFader* f = Fader::_this()) return f->StartingFrom50(std::move(cb));
  Missing("fader");
  // Reported as clear at once; otherwise the game would go on treating the screen as covered by
  // the SDK.
  cb();
}

void TambroCalls::BannerShow() {
  TraceCall("BannerShow");
  if (IVivuriDev* v = VivuriDev::_this()) return v->BannerShow();
  Missing("ads facade");
}

void TambroCalls::InterstitialShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnInterstitialClosed _onClosed) {
  TraceCall("InterstitialShow");
  DL_OnBeforeShowing before = Traced("InterstitialShow.onBeforeShowing", std::move(_onBeforeShowing));
  // Wrapped by hand because the status has to be both traced and passed on.
  DL_OnInterstitialClosed closed = [f = std::move(_onClosed)](EAdUnitStatus::E status) {
    TraceCallback("InterstitialShow.onClosed", {{"status", EAdUnitStatus::GetString(status)}});
    if (f) f(status);
  };
  if (IVivuriDev* v = VivuriDev::_this()) return v->InterstitialShow(std::move(before), std::move(closed));
  Missing("ads facade");
  // Only the closing is reported. Since onBeforeShowing never runs here, C_Fader does not count an
  // interstitial as shown, yet still gets the answer that ends its black screen.
  closed(EAdUnitStatus::_NOT_USED);
}

void TambroCalls::GameTopShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  TraceCall("GameTopShow");
  DL_OnBeforeShowing before = Traced("GameTopShow.onBeforeShowing", std::move(_onBeforeShowing));
  DL_OnDone finish = Traced("GameTopShow.onFinish", std::move(_onFinish));
  if (IVivuriDev* v = VivuriDev::_this()) return v->GameTopShow(std::move(before), std::move(finish));
  Missing("ads facade");
  // Finishes without an onBeforeShowing pair, because nothing came in front of the game.
  finish();
}

void TambroCalls::GameTopHide() {
  TraceCall("GameTopHide");
  if (IVivuriDev* v = VivuriDev::_this()) return v->GameTopHide();
  Missing("ads facade");
}

bool TambroCalls::GetMusic() {
  TraceCall("GetMusic");
  if (ITambroCenter* c = TambroCenter::_this()) return c->GetMusic();
  Missing("centre");
  // Without settings to ask, music stays on; GetSound answers the same way for effects.
  return true;
}

bool TambroCalls::GetSound() {
  TraceCall("GetSound");
  if (ITambroCenter* c = TambroCenter::_this()) return c->GetSound();
  Missing("centre");
  return true;
}

int TambroCalls::GetLanguage() {
  TraceCall("GetLanguage");
  if (ITambroCenter* c = TambroCenter::_this()) return c->GetLanguage();
  Missing("centre");
  return 10;  // English
}

void TambroCalls::ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  TraceCall("ShowSetting");
  DL_OnBeforeShowing before = Traced("ShowSetting.onBeforeShowing", std::move(_onBeforeShowing));
  DL_OnDone finish = Traced("ShowSetting.onFinish", std::move(_onFinish));
  if (ITambroCenter* c = TambroCenter::_this()) return c->ShowSetting(std::move(before), std::move(finish));
  Missing("centre");
  // Unlike the ad fallbacks, this one plays the whole sequence: showing, gone, finished. A caller
  // that pauses on true and resumes on false therefore ends up resumed.
  before(true);
  before(false);
  finish();
}

void TambroCalls::AppQuitTry(DL_OnButtonResponce _onButtonResponce) {
  TraceCall("AppQuitTry");
  DL_OnButtonResponce cb = [f = std::move(_onButtonResponce)](EButtonResponse::E answer) {
    TraceCallback("AppQuitTry.onButtonResponce", {{"answer", int(answer)}});
    if (f) f(answer);
  };
  if (ITambroCenterExtra* c = TambroCenter::_thisExtra()) return c->AppQuitTry(std::move(cb));
  Missing("centre");
  // No dialog could be shown, so the answer is a refusal and the game is not told to quit.
  cb(EButtonResponse::_NO);
}

void TambroCalls::ShowRateApp(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult) {
  TraceCall("ShowRateApp");
  DL_OnBeforeShowing before = Traced("ShowRateApp.onBeforeShowing", std::move(_onBeforeShowing));
  DL_OnRateAppResult result = [f = std::move(_onRateAppResult)](ERateAppResult::E r) {
    TraceCallback("ShowRateApp.onRateAppResult", {{"result", int(r)}});
    if (f) f(r);
  };
  if (ITambroCenterExtra* c = TambroCenter::_thisExtra()) return c->ShowRateApp(std::move(before), std::move(result));
  Missing("centre");
  // The result still arrives, so a caller that waits for the dialog can go on.
  result(ERateAppResult::_NONE);
}

void TambroCalls::AppQuit() {
  TraceCall("AppQuit");
  if (ITambroCenter* c = TambroCenter::_this()) return c->AppQuit();
  Missing("centre");
}
