#include "sdk/Views/Screens/AdUnits/ViewReward.h"

#include "sdk/SdkSingletons.h"

ViewReward::~ViewReward() {
  if (mi_this == this) mi_this = nullptr;
}

void ViewReward::Register() {
  mi_this = this;
  ViewReward* self = this;
  SdkSingletons::AddReset([self] {
    if (mi_this == self) mi_this = nullptr;
  });
}

// The close button takes taps only after the countdown: a close is a watched ad.
void ViewReward::OnClosing() {
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnRewarded();
  ViewInterstitial::OnClosing();
}
