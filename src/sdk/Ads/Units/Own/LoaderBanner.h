#pragma once
// The own network's banner: an icon and a picture, or a picture alone (the
// picture-only banner) when the creative has no icon.

#include "sdk/Ads/Units/Own/LoaderAdUnit.h"

class LoaderBanner final : public LoaderAdUnit {
 public:
  explicit LoaderBanner(IOnClientAdUnit* _onClientAdUnit) : LoaderAdUnit(EAdUnitType::_BANNER, _onClientAdUnit) {}

  std::shared_ptr<eng::Texture> GetScreenOnly() const override { return m_screenOnly; }
  void OnLoadedDone() override;
  void Show(int32_t _time) override { ShowCountedOnce(_time); }
  void Hide() override { HideView(); }

 private:
  void LoadCreative() override;
  void DropContent() override;

  std::shared_ptr<eng::Texture> m_screenOnly;
};
