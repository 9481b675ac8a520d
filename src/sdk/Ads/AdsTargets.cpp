/*
 * Keeps one callback per kind of value and forwards each value to its callback at once. Values are
 * not remembered, so one sent before its target is registered is lost and is not replayed later.
 */
#include "sdk/Ads/AdsTargets.h"

#include "sdk/SdkSingletons.h"

namespace {
struct Targets {
  AdsTargets::DL_UrlDomins urlDomins;
  AdsTargets::DL_UrlClick urlClick;
  AdsTargets::DL_SessionPeriod sessionPeriod;
  AdsTargets::DL_BannerColor bannerColor;
};

// The targets are created at first use, and the SDK reset registered here empties them, so
// callbacks do not outlive it.
Targets& Registered() {
  static Targets targets;
  static bool registered = false;
  SdkSingletons::AddResetOnce(registered, [] { targets = {}; });
  return targets;
}

template <class F, class... A>
void CallIfSet(const F& target, A&&... args) {
  // Calling an empty std::function throws std::bad_function_call, hence the test.
  if (target) target(std::forward<A>(args)...);
}
}  // namespace

// A new target replaces the previous one; passing an empty function unregisters it.
void AdsTargets::SetUrlDomins(DL_UrlDomins target) { Registered().urlDomins = std::move(target); }
void AdsTargets::SetUrlClick(DL_UrlClick target) { Registered().urlClick = std::move(target); }
void AdsTargets::SetSessionPeriod(DL_SessionPeriod target) { Registered().sessionPeriod = std::move(target); }
void AdsTargets::SetBannerColor(DL_BannerColor target) { Registered().bannerColor = std::move(target); }

void AdsTargets::UrlDomins(const std::string& urlImage, const std::string& urlVideo) {
  CallIfSet(Registered().urlDomins, urlImage, urlVideo);
}
void AdsTargets::UrlClick(const std::string& urlClick) { CallIfSet(Registered().urlClick, urlClick); }
void AdsTargets::SessionPeriod(int32_t seconds) { CallIfSet(Registered().sessionPeriod, seconds); }
void AdsTargets::BannerColor(eng::Color color) { CallIfSet(Registered().bannerColor, color); }
