#pragma once
// The views root from its real template with the ads facade of a chosen
// configuration, a host bridge that reports the plug-in's banner room, and an
// own-network creative made of pictures in memory, shown through the real
// views and answered by a listener that writes down what it hears.

#include <SDL.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Texture.h"
#include "sdk/Ads/IAdsBridge.h"
#include "sdk/Ads/Units/IOnClientAdUnit.h"
#include "sdk/Ads/Units/Own/HeardAdUnit.h"
#include "sdk/Ads/Units/Own/IOnLoaderAdUnit.h"
#include "sdk/TambroConfig.h"
#include "sdk/Views/Screens/AdUnits/ViewAdUnits.h"
#include "sdk/Views/Screens/ScreenRects.h"
#include "sdk/Views/ViewsFixture.h"
#include "sdk/VivuriDev.h"

namespace test {

// A flat picture of a size and colour (0xRRGGBB).
inline std::shared_ptr<eng::Texture> Picture(int w, int h, const std::string& name, uint32_t rgb = 0x5aa0dc) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, 255));
  auto texture = eng::Texture::FromSurface(s, name);
  SDL_FreeSurface(s);
  return texture;
}

// A 2D box as it lies in the world (nothing in the views is rotated).
inline eng::Vec3 Centre(const eng::BoxCollider2D& box) { return box.transform().TransformPoint(box.localCenter()); }
inline Rect BoxRect(const eng::BoxCollider2D& box) {
  eng::Vec3 s = box.transform().lossyScale();
  return Around(Centre(box), box.size().x * std::abs(s.x), box.size().y * std::abs(s.y));
}

class Creative : public IOnLoaderAdUnit {
 public:
  std::string title = "Toothy Friends", description = "Brush the teeth of twenty animals";
  std::shared_ptr<eng::Texture> icon, screen, screenOnly;
  const std::string& GetTitle() const override { return title; }
  const std::string& GetDescription() const override { return description; }
  std::shared_ptr<eng::Texture> GetIcon() const override { return icon; }
  std::shared_ptr<eng::Texture> GetScreen() const override { return screen; }
  std::shared_ptr<eng::Texture> GetScreenOnly() const override { return screenOnly; }
  std::shared_ptr<const std::string> GetVideoClip() const override { return nullptr; }
};

// Writes down every call: "showing", "clicked", "closed", "destroy", "rewarded", "failed 13".
using Listener = HeardAdUnit;

// The plug-in's banner room, as fractions of the screen height.
class BannerRoom : public IAdsBridge {
 public:
  float height = 0.1f;
  std::map<EGravity::E, float> extra;
  void AddNetworkInit(EAdNetworkType::E) override {}
  float BannerGetHeight() override { return height; }
  float BannerGetHeightExtra(EGravity::E g) override { return extra.contains(g) ? extra[g] : 0; }
};

class AdViewsFixture : public ViewsFixture {
 protected:
  static constexpr const char* kClickServer = "https://click.example.org/r/";
  static constexpr const char* kClickPath = "ad?id=42";

  void SetUp() override {
    ViewsFixture::SetUp();
    eng::UrlOpener::SetHandler(nullptr);
    IAdsBridge::mi_this = &room;
    ViewAdUnits::SetUrlDomins(kClickServer);
    creative.icon = Picture(256, 256, "icon");
    creative.screen = Picture(1024, 500, "screen");
  }
  void TearDown() override {
    IAdsBridge::mi_this = nullptr;
    ViewsFixture::TearDown();
    TambroConfig::Use(TambroConfig{});
  }

  // The facade, as the centre's template makes it, then the views root.
  void Build(bool bannerIsUse = true, EGravity::E gravity = EGravity::BOTTOM, bool kidsMode = false) {
    TambroConfig config;
    config.facade.m_bannerIsUse = bannerIsUse;
    config.facade.me_bannerGravity = gravity;
    TambroConfig::Use(config);
    facade = eng::GameObject::Create("TambroCenter")->AddComponent<VivuriDev>();
    facade->Init();
    facade->SetKidsMode(kidsMode);
    BuildViews();
    Steps(2);  // the queued layouts
  }

  eng::Vec3 Root() const { return TambroViews::_this()->transform().position(); }
  float HalfWidth() const { return TambroViews::_this()->_screenFullSize().x / 2; }
  // The screen in world units of the views.
  Rect ScreenRect() const {
    eng::Vec3 c = Root();
    return {c.x - HalfWidth(), c.y - 1, c.x + HalfWidth(), c.y + 1};
  }

  // The names in the last targets line.
  std::vector<std::string> TargetNames() const {
    std::vector<std::string> names;
    auto lines = Events("targets");
    if (!lines.empty())
      for (const auto& item : lines.back()["items"]) names.push_back(item["name"]);
    return names;
  }
  std::vector<std::string> Urls() const {
    std::vector<std::string> out;
    for (const auto& e : Events("url")) out.push_back(e.value("url", ""));
    return out;
  }

  VivuriDev* facade = nullptr;
  BannerRoom room;
  Creative creative;
  Listener listener;
};

}  // namespace test
