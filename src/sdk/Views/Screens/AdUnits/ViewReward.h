#pragma once
// The own network's rewarded ad. It is put on screen and closed as the
// interstitial is, and the reward is earned by watching to the end: when the
// child closes it, the ad unit hears rewarded, then closed and destroy.

#include "sdk/Views/Screens/AdUnits/ViewInterstitial.h"

class IViewReward {
 public:
  virtual ~IViewReward() = default;
  virtual void Show(IOnLoaderAdUnit* _onLoaderAdUnit, IOnClientAdUnit* _onClientAdUnit, const std::string& _urlClick,
                    int32_t _time) = 0;
  virtual void Destroy() = 0;
};

class ViewReward : public ViewInterstitial, public IViewReward {
 public:
  static IViewReward* _this() { return mi_this; }

  ~ViewReward() override;
  using ViewInterstitial::Show;
  void Show(IOnLoaderAdUnit* _onLoaderAdUnit, IOnClientAdUnit* _onClientAdUnit, const std::string& _urlClick,
            int32_t _time) override {
    ViewInterstitial::Show(_onLoaderAdUnit, _onClientAdUnit, _urlClick, _time);
  }
  void Destroy() override { ViewInterstitial::Destroy(); }
  void OnClosing() override;

 protected:
  void Register() override;

 private:
  static inline IViewReward* mi_this = nullptr;
};
