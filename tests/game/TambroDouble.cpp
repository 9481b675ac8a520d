/*
 * Stands in for the SDK while a game test runs. The constructor puts the object behind the static
 * pointers the game calls through, and the requests note their name in `calls` and answer from the
 * fields the test has set. Callbacks that can be held are moved into members first and fired by a
 * release method. When nothing is held they run inside the request itself, so the game must cope
 * with an answer that arrives before its own call returns. The static entry points at the end have
 * no object of their own and find the double through `s_current`.
 */
#include "TambroDouble.h"

#include <algorithm>

namespace test {
namespace {
// The double built last, or null between tests.
TambroDouble* s_current = nullptr;
}

// Meant for one double at a time: a second one would take over all the pointers, and destroying
// either would clear them for both.
TambroDouble::TambroDouble() {
  s_current = this;
  TambroCenter::mi_this = this;
  TambroCenter::mi_thisExtra = this;
  VivuriDev::mi_this = this;
  Fader::mi_this = this;
}

// Leaves null rather than a dangling pointer, so a late IsTambro or TambroFirebase::Init finds no
// double and does nothing.
TambroDouble::~TambroDouble() {
  s_current = nullptr;
  TambroCenter::mi_this = nullptr;
  TambroCenter::mi_thisExtra = nullptr;
  VivuriDev::mi_this = nullptr;
  Fader::mi_this = nullptr;
}

TambroDouble* TambroDouble::current() { return s_current; }

// Compares whole strings. Calls recorded with an argument need it in the query: after
// InterstitialSetPeriodShow(60), "InterstitialSetPeriodShow 60" counts 1 and the bare name counts
// 0.
int TambroDouble::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void TambroDouble::Create() {
  // Set before the callback runs, so that an IsTambro call made from inside it is answered at once
  // instead of being held again.
  created = true;
  CallOnce(pendingIsTambro);
}

void TambroDouble::FinishFader() { CallOnce(pendingFader_); }

void TambroDouble::CloseInterstitial(EAdUnitStatus::E status) {
  // Sends the false that pairs with the true from InterstitialShow. The flag is read again here,
  // so a test that changes showInterstitial while the ad is held breaks the pair.
  if (showInterstitial && interBefore_) interBefore_(false);
  // Cleared before the closed callback runs, because that callback may ask for another
  // interstitial whose own before-showing callback must survive.
  interBefore_ = nullptr;
  CallOnce(interClosed_, status);
}

// Settings have no flag for "not shown": a stored before-showing callback gets its false here, and
// the finish callback follows it.
void TambroDouble::CloseSetting() {
  if (settingBefore_) settingBefore_(false);
  settingBefore_ = nullptr;
  CallOnce(settingFinish_);
}

void TambroDouble::CloseRate(ERateAppResult::E result) {
  if (rateBefore_) rateBefore_(false);
  rateBefore_ = nullptr;
  CallOnce(rateResult_, result);
}

void TambroDouble::ShowRateApp(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult) {
  calls.push_back("ShowRateApp");
  if (!showRate) {
    // Without a dialog the before-showing callback is not called at all, and nothing is stored for
    // CloseRate.
    if (_onRateAppResult) _onRateAppResult(ERateAppResult::_NONE);
    return;
  }
  rateBefore_ = std::move(_onBeforeShowing);
  rateResult_ = std::move(_onRateAppResult);
  if (rateBefore_) rateBefore_(true);
}

// Works only while the game top is held, since an unheld GameTopShow drops the callback. The
// callback is kept, so a test can cover and uncover repeatedly.
void TambroDouble::GameTopCover(bool covering) {
  if (gameTopBefore_) gameTopBefore_(covering);
}

bool TambroDouble::GetMusic() {
  calls.push_back("GetMusic");
  return music;
}
bool TambroDouble::GetSound() {
  calls.push_back("GetSound");
  return sound;
}
int32_t TambroDouble::GetLanguage() {
  calls.push_back("GetLanguage");
  return language;
}

void TambroDouble::ShowParentControl(DL_OnButtonResponce _onButtonResponce) {
  calls.push_back("ShowParentControl");
  if (_onButtonResponce) _onButtonResponce(EButtonResponse::_ESC);
}

void TambroDouble::ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  calls.push_back("ShowSetting");
  settingBefore_ = std::move(_onBeforeShowing);
  settingFinish_ = std::move(_onFinish);
  if (settingBefore_) settingBefore_(true);
  // Unheld, the game hears true, false and finish in that order before ShowSetting returns. Both
  // callbacks must already be in their members, as CloseSetting takes them from there.
  if (!holdSetting) CloseSetting();
}

void TambroDouble::AppQuit() {
  calls.push_back("AppQuit");
  quitCalled = true;
}

// The centre's calls the game does not make: recorded, and answered as nothing to show.
void TambroDouble::GetData(DL_OnGetData) { calls.push_back("GetData"); }
void TambroDouble::ChangeOrientation(int32_t) { calls.push_back("ChangeOrientation"); }
void TambroDouble::AddEvents(const std::string&, const std::string&, const std::string&, float) {
  calls.push_back("AddEvents");
}
void TambroDouble::RateAppGotoMarket() { calls.push_back("RateAppGotoMarket"); }
void TambroDouble::OpenSite() { calls.push_back("OpenSite"); }
void TambroDouble::MoreGames() { calls.push_back("MoreGames"); }
void TambroDouble::SharedLink(const std::string&, const std::string&) { calls.push_back("SharedLink"); }
void TambroDouble::SharedImage(const std::string&, const std::string&, const std::string&) {
  calls.push_back("SharedImage");
}
void TambroDouble::CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) {
  calls.push_back("CheckPermissionCamera");
  if (_onButtonResponce) _onButtonResponce(EButtonResponse::_NO);
}

void TambroDouble::AppQuitTry(DL_OnButtonResponce _onButtonResponce) {
  calls.push_back("AppQuitTry");
  // A _YES here does not quit by itself; quitCalled changes only if the game then calls AppQuit.
  if (_onButtonResponce) _onButtonResponce(quitAnswer);
}

std::string TambroDouble::GetPackageName() {
  calls.push_back("GetPackageName");
  return "com.toothyzoo.test";
}
void TambroDouble::BannerFonColor(eng::Color) { calls.push_back("BannerFonColor"); }
void TambroDouble::BannerShow() { calls.push_back("BannerShow"); }
void TambroDouble::BannerHide() { calls.push_back("BannerHide"); }
void TambroDouble::BannerSetGravity(EGravity::E _eGravity) {
  calls.push_back("BannerSetGravity " + EGravity::ToString(_eGravity));
}
float TambroDouble::BannerGetHeight() {
  calls.push_back("BannerGetHeight");
  return bannerHeight;
}
void TambroDouble::InterstitialSetPeriodShow(int32_t _periodShow) {
  calls.push_back("InterstitialSetPeriodShow " + std::to_string(_periodShow));
}
EAdUnitStatus::E TambroDouble::IsInterstitialReady() {
  calls.push_back("IsInterstitialReady");
  return showInterstitial ? EAdUnitStatus::_READY : EAdUnitStatus::_NOT_USED;
}
int32_t TambroDouble::RewardGetTimeToShowing() {
  calls.push_back("RewardGetTimeToShowing");
  // Non-zero exactly when RewardIsReady says _NOT_USED, so the two answers agree.
  return rewardEarned ? 0 : 99;
}
EAdUnitStatus::E TambroDouble::RewardIsReady() {
  calls.push_back("RewardIsReady");
  return rewardEarned ? EAdUnitStatus::_READY : EAdUnitStatus::_NOT_USED;
}
void TambroDouble::RewardShow(DL_OnRewardFinished _onRewardFinished, std::string _key, std::string _value) {
  calls.push_back("RewardShow");
  // The callback also runs when no reward was earned, with false, and gets the caller's key and
  // value back.
  if (_onRewardFinished) _onRewardFinished(rewardEarned, std::move(_key), std::move(_value));
}
void TambroDouble::RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, std::string _key, std::string _value) {
  calls.push_back("RewardShowIgnore");
  if (_onRewardFinished) _onRewardFinished(rewardEarned, std::move(_key), std::move(_value));
}
void TambroDouble::GameTopSetGravity(EGravity::E _eGravity) {
  calls.push_back("GameTopSetGravity " + EGravity::ToString(_eGravity));
}

void TambroDouble::InterstitialShow(DL_OnBeforeShowing _onBefore, DL_OnInterstitialClosed _onClosed) {
  calls.push_back("InterstitialShow");
  interBefore_ = std::move(_onBefore);
  interClosed_ = std::move(_onClosed);
  if (showInterstitial && interBefore_) interBefore_(true);
  // With both flags at their default the closed callback gets _NOT_USED and the before-showing
  // callback stays silent. With showInterstitial alone the game hears true, false, then _CLOSED.
  if (!holdInterstitial) CloseInterstitial(showInterstitial ? EAdUnitStatus::_CLOSED : EAdUnitStatus::_NOT_USED);
}

void TambroDouble::GameTopShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  calls.push_back("GameTopShow");
  gameTopBefore_ = std::move(_onBeforeShowing);
  gameTopFinish_ = std::move(_onFinish);
  if (!holdGameTop) {
    // Unheld, the game top finishes without having covered the game, so the callback is dropped
    // uncalled.
    gameTopBefore_ = nullptr;
    CallOnce(gameTopFinish_);
  }
}

void TambroDouble::GameTopHide() {
  calls.push_back("GameTopHide");
  // Sent even if GameTopCover was not used, so the game may hear a false with no true before it.
  if (gameTopBefore_) gameTopBefore_(false);
  gameTopBefore_ = nullptr;
  CallOnce(gameTopFinish_);
}

// Not affected by holdFader: only the way back from the half-way point can be held.
void TambroDouble::StartingTo50(OnFader _onFader50) {
  calls.push_back("StartingTo50");
  if (_onFader50) _onFader50();
}

void TambroDouble::StartingFrom50(OnFader _onFader100) {
  calls.push_back("StartingFrom50");
  pendingFader_ = std::move(_onFader100);
  if (!holdFader) FinishFader();
}

void TambroDouble::StartingTo100(OnFader _onFader50, OnFader _onFader100) {
  calls.push_back("StartingTo100");
  if (_onFader50) _onFader50();
  if (_onFader100) _onFader100();
}

void TambroDouble::BlackToTransparent(OnFader _onFader100) {
  calls.push_back("BlackToTransparent");
  if (_onFader100) _onFader100();
}

}  // namespace test

// The game's static entry points, answered by the double.
void TambroPreloader::IsTambro(DL_OnDone _onDone) {
  test::TambroDouble* d = test::TambroDouble::current();
  // With no double the request is dropped and _onDone is not called.
  if (!d) return;
  d->calls.push_back("IsTambro");
  // Stored before `created` is checked, so the immediate and the held answer take the same path. A
  // second request before Create() replaces the first callback.
  d->pendingIsTambro = std::move(_onDone);
  if (d->created) CallOnce(d->pendingIsTambro);
}

void TambroFirebase::Init() {
  if (test::TambroDouble* d = test::TambroDouble::current()) d->calls.push_back("TambroFirebase.Init");
}
