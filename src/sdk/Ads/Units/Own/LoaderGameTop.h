#pragma once
// The own network's game top: its icon is all it needs.

#include "sdk/Ads/Units/Own/LoaderAdUnit.h"

class LoaderGameTop final : public LoaderAdUnit {
 public:
  static constexpr int32_t kNoIcon = 1001;
  static constexpr int32_t kIconFailedGameTop = 1010;

  explicit LoaderGameTop(IOnClientAdUnit* _onClientAdUnit) : LoaderAdUnit(EAdUnitType::_GAME_TOP, _onClientAdUnit) {}

  void OnLoadIcon(std::shared_ptr<eng::Texture> _icon) override;
  void Show(int32_t _time) override { ShowCountedOnce(_time); }
  void Hide() override { HideView(); }
  // Drops the pictures; the game top's view keeps what it shows.
  void Destroy() override { DropContent(); }

 private:
  void LoadCreative() override;
};
