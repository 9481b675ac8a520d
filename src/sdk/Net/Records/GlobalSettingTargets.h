#pragma once
// Where applying the backend's global settings hands what other parts of the
// SDK keep: the ad views' creative sizes, the host bridge's content rating and
// the ads facade's kids mode. Each owner registers its target when it is
// created; a target that is not registered is skipped.

#include <cstdint>
#include <functional>

class GlobalSettingTargets {
 public:
  // The views' Set of the banner sizes (picture-only banner height and width, banner icon height, banner
  // picture height and width) and of the interstitial sizes (icon height, picture height and width).
  using DL_BannerSizes =
      std::function<void(float ioScreenH, float ioScreenW, float iconH, float screenH, float screenW)>;
  using DL_InterstitialSizes = std::function<void(float iconH, float screenH, float screenW)>;
  using DL_ContentRating = std::function<void(int32_t contentRating)>;
  using DL_KidsMode = std::function<void(bool isKidsMode)>;

  static void SetViewSizes(DL_BannerSizes banner, DL_InterstitialSizes interstitial);
  static void SetContentRating(DL_ContentRating target);
  static void SetKidsMode(DL_KidsMode target);

  static void BannerSizes(float ioScreenH, float ioScreenW, float iconH, float screenH, float screenW);
  static void InterstitialSizes(float iconH, float screenH, float screenW);
  static void ContentRating(int32_t contentRating);
  static void KidsMode(bool isKidsMode);
};
