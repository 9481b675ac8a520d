/*
 * Answers the game's ad calls by passing each to the scheduler of its kind, or settling it here
 * when that kind is switched off or has no scheduler. Awake copies the settings from the
 * configuration, and Init then publishes the object through the two static pointers. InUse folds
 * both conditions into one null check, and the show calls that end with a callback still fire it
 * on the fallback path, so the game is not left waiting.
 */
#include "sdk/VivuriDev.h"

#include "sdk/Ads/AdsTargets.h"
#include "sdk/Ads/IAdsBridge.h"
#include "sdk/Ads/Scenario/AdTrace.h"
#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Net/Records/GlobalSettingTargets.h"
#include "sdk/TambroConfig.h"

namespace {
constexpr size_t kStoreIdMin = 6;  // shorter store values are placeholders

// A store value of five characters or fewer, empty included, is replaced; six are enough to be
// kept. The static string lets a reference be returned in either case.
const std::string& OrApplication(const std::string& id) {
  static const std::string application = VivuriDev::kApplicationIdentifier;
  return id.size() >= kStoreIdMin ? id : application;
}

template <class S>
S* InUse(bool isUse, S* scheduler) {
  return isUse ? scheduler : nullptr;
}
}  // namespace

VivuriDev::~VivuriDev() {
  // Each pointer is cleared only if it still names this object, so a facade that took over later
  // stays registered.
  if (mi_this == this) mi_this = nullptr;
  if (mi_thisGet == this) mi_thisGet = nullptr;
}

// Assigning the base overwrites all settings at once, so values set earlier, such as kids mode,
// are lost if this runs after them.
void VivuriDev::Awake() { static_cast<VivuriDevSettings&>(*this) = TambroConfig::_this().facade; }

void VivuriDev::Init() {
  mi_this = this;
  mi_thisGet = this;
  GlobalSettingTargets::SetKidsMode([this](bool isKidsMode) { SetKidsMode(isKidsMode); });
}

void VivuriDev::SetContentRating(int32_t _contentRating) { me_contentRating = _contentRating; }

void VivuriDev::SetKidsMode(bool _isKidsMode) { m_isKidsMode = _isKidsMode; }

std::string VivuriDev::GetPackageName() {
  switch (_eStoreType()) {
    case EStoreType::_GOOGLE_PLAY:
      return OrApplication(m_GooglePlay_PackageName);
    case EStoreType::_HUAWEI:
      return m_Huawei_AppID;
    case EStoreType::_APPLE:
      return m_Apple_AppID;
    case EStoreType::_AMAZON:
      return OrApplication(m_Amazon_PackageName);
  }
  // me_storeType is a plain integer cast to the enum, so a value outside the four cases gets here.
  return kApplicationIdentifier;
}

void VivuriDev::BannerFonColor(eng::Color _color) {
  m_backgroungColor = {_color.r, _color.g, _color.b, _color.a};
  AdsTargets::BannerColor(_color);
}

void VivuriDev::BannerShow() {
  AdTrace::Request(EAdUnitType::_BANNER);
  if (auto* s = InUse(m_bannerIsUse, Schedulers::mc_banner)) s->Show();
}

void VivuriDev::BannerHide() {
  if (auto* s = InUse(m_bannerIsUse, Schedulers::mc_banner)) s->Hide();
}

void VivuriDev::BannerSetGravity(EGravity::E _eGravity) {
  // Stored first because the scheduler's SetGravity is given no value, and the height query reads
  // the same field; it is kept even with no scheduler.
  me_bannerGravity = _eGravity;
  if (auto* s = InUse(m_bannerIsUse, Schedulers::mc_banner)) s->SetGravity();
}

float VivuriDev::BannerGetHeight() {
  IAdsBridge* bridge = IAdsBridge::mi_this;
  if (!m_bannerIsUse || !bridge) return 0;
  return bridge->BannerGetHeight() + bridge->BannerGetHeightExtra(_eBannerGravity());
}

void VivuriDev::InterstitialSetPeriodShow(int32_t _periodShow) {
  if (_periodShow > 0) m_interstitialPeriodShow = _periodShow;
}

EAdUnitStatus::E VivuriDev::IsInterstitialReady() {
  auto* s = InUse(m_interstitialIsUse, Schedulers::mc_interstitial);
  return s ? s->IsReady() : EAdUnitStatus::_NOT_USED;
}

void VivuriDev::InterstitialShow(DL_OnBeforeShowing _onInterstitialBeforeShowing,
                                 DL_OnInterstitialClosed _onInterstitialClosed) {
  if (auto* s = InUse(m_interstitialIsUse, Schedulers::mc_interstitial))
    return s->Show(std::move(_onInterstitialBeforeShowing), std::move(_onInterstitialClosed));
  // The trace gets a request and its close as a pair, and the before-showing callback is not
  // called because nothing will show.
  AdTrace::Request(EAdUnitType::_INTERSTITIAL);
  AdTrace::Closed(EAdUnitType::_INTERSTITIAL, EAdUnitStatus::_NOT_USED);
  if (_onInterstitialClosed) _onInterstitialClosed(EAdUnitStatus::_NOT_USED);
}

int32_t VivuriDev::RewardGetTimeToShowing() {
  auto* s = InUse(m_rewardIsUse, Schedulers::mc_reward);
  return s ? s->RewardGetTimeToShowing() : 99;
}

EAdUnitStatus::E VivuriDev::RewardIsReady() {
  auto* s = InUse(m_rewardIsUse, Schedulers::mc_reward);
  return s ? s->IsReady() : EAdUnitStatus::_NOT_USED;
}

void VivuriDev::RewardShow(DL_OnRewardFinished _onRewardFinished, std::string _key, std::string _value) {
  Reward(std::move(_onRewardFinished), false, std::move(_key), std::move(_value));
}

void VivuriDev::RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, std::string _key, std::string _value) {
  Reward(std::move(_onRewardFinished), true, std::move(_key), std::move(_value));
}

void VivuriDev::Reward(DL_OnRewardFinished onRewardFinished, bool isShowIgnore, std::string key, std::string value) {
  if (auto* s = InUse(m_rewardIsUse, Schedulers::mc_reward))
    return s->Show(std::move(onRewardFinished), isShowIgnore, std::move(key), std::move(value));
  AdTrace::Request(EAdUnitType::_REWARD);
  AdTrace::Reward(false);
  // The key and value go back to the caller with false, so it can tell which reward was refused.
  if (onRewardFinished) onRewardFinished(false, std::move(key), std::move(value));
}

void VivuriDev::GameTopShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  if (auto* s = InUse(m_gameTopIsUse, Schedulers::mc_gameTop))
    return s->Show(std::move(_onBeforeShowing), std::move(_onFinish));
  AdTrace::Request(EAdUnitType::_GAME_TOP);
  AdTrace::Finish(EAdUnitType::_GAME_TOP);
  if (_onFinish) _onFinish();
}

void VivuriDev::GameTopHide() {
  if (auto* s = InUse(m_gameTopIsUse, Schedulers::mc_gameTop)) s->Hide();
}

void VivuriDev::GameTopSetGravity(EGravity::E _eGravity) {
  if (auto* s = InUse(m_gameTopIsUse, Schedulers::mc_gameTop)) s->SetGravity(_eGravity);
}
