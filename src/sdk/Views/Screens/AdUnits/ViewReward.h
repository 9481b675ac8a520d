#pragma once
// The own network's rewarded ad. It is put on screen and closed as the
// interstitial is, and the reward is earned by watching to the end: when the
// child closes it, the ad unit hears rewarded, then closed and destroy.

#include "sdk/Views/Screens/AdUnits/ViewInterstitial.h"

// The reward's entry is the interstitial's.
using IViewReward = IViewInterstitial;

class ViewReward : public ViewInterstitial {
 public:
  static IViewReward* _this() { return mi_this; }

  ~ViewReward() override;
  void OnClosing() override;

 protected:
  void Register() override;

 private:
  static inline IViewReward* mi_this = nullptr;
};
