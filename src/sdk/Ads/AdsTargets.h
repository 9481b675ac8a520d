#pragma once
// Where the rules store and the ads facade hand what other parts keep: the
// own-network loaders' content servers, the ad views' click server, the
// session timer's period and the banner backdrop's colour. Each owner
// registers its target when it is created; a target not registered is skipped.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/Color.h"

class AdsTargets {
 public:
  using DL_UrlDomins = std::function<void(const std::string& _urlImage, const std::string& _urlVideo)>;
  using DL_UrlClick = std::function<void(const std::string& _urlClick)>;
  using DL_SessionPeriod = std::function<void(int32_t _seconds)>;
  using DL_BannerColor = std::function<void(eng::Color _color)>;

  static void SetUrlDomins(DL_UrlDomins target);
  static void SetUrlClick(DL_UrlClick target);
  static void SetSessionPeriod(DL_SessionPeriod target);
  static void SetBannerColor(DL_BannerColor target);

  static void UrlDomins(const std::string& urlImage, const std::string& urlVideo);
  static void UrlClick(const std::string& urlClick);
  static void SessionPeriod(int32_t seconds);
  static void BannerColor(eng::Color color);
};
