#pragma once
// The own network's interstitial: an icon and a picture, shown full screen for
// the rule's display time; the view reports the showing.

#include "sdk/Ads/Units/Own/LoaderAdUnit.h"

class LoaderInterstitial : public LoaderAdUnit {
 public:
  explicit LoaderInterstitial(IOnClientAdUnit* _onClientAdUnit)
      : LoaderInterstitial(EAdUnitType::_INTERSTITIAL, _onClientAdUnit) {}

  void Show(int32_t _time) override { ShowOnView(_time); }
  void Hide() override {}

 protected:
  LoaderInterstitial(EAdUnitType::E kind, IOnClientAdUnit* onClientAdUnit) : LoaderAdUnit(kind, onClientAdUnit) {}

 private:
  void LoadCreative() override;
};
