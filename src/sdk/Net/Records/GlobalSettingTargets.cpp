/*
 * Keeps one callback per kind of global setting and forwards each value to the callback held at
 * that moment. The setters fill one shared set and the forwarding calls read it, so a value handed
 * on before its setter ran is dropped, not kept for later.
 */
#include "sdk/Net/Records/GlobalSettingTargets.h"

#include "sdk/SdkSingletons.h"

namespace {
struct Targets {
  GlobalSettingTargets::DL_BannerSizes banner;
  GlobalSettingTargets::DL_InterstitialSizes interstitial;
  GlobalSettingTargets::DL_ContentRating contentRating;
  GlobalSettingTargets::DL_KidsMode kidsMode;
};

Targets& Registered() {
  static Targets targets;
  static bool registered = false;
  // The reset assigns a fresh Targets, which empties all four functions, so calls after it are
  // skipped until the owners register again.
  SdkSingletons::AddResetOnce(registered, [] { targets = {}; });
  return targets;
}
}  // namespace

void GlobalSettingTargets::SetViewSizes(DL_BannerSizes banner, DL_InterstitialSizes interstitial) {
  Registered().banner = std::move(banner);
  Registered().interstitial = std::move(interstitial);
}

void GlobalSettingTargets::SetContentRating(DL_ContentRating target) { Registered().contentRating = std::move(target); }

void GlobalSettingTargets::SetKidsMode(DL_KidsMode target) { Registered().kidsMode = std::move(target); }

void GlobalSettingTargets::BannerSizes(float ioScreenH, float ioScreenW, float iconH, float screenH, float screenW) {
  // Calling an empty std::function throws std::bad_function_call, hence the test before each
  // forward.
  if (Registered().banner) Registered().banner(ioScreenH, ioScreenW, iconH, screenH, screenW);
}

void GlobalSettingTargets::InterstitialSizes(float iconH, float screenH, float screenW) {
  if (Registered().interstitial) Registered().interstitial(iconH, screenH, screenW);
}

void GlobalSettingTargets::ContentRating(int32_t contentRating) {
  if (Registered().contentRating) Registered().contentRating(contentRating);
}

void GlobalSettingTargets::KidsMode(bool isKidsMode) {
  if (Registered().kidsMode) Registered().kidsMode(isKidsMode);
}
