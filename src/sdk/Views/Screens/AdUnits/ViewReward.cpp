#include "sdk/Views/Screens/AdUnits/ViewReward.h"

#include "sdk/SdkSingletons.h"

ViewReward::~ViewReward() {
  if (mi_this == this) mi_this = nullptr;
}

void ViewReward::Register() { SdkSingletons::Claim(mi_this, this); }

// The close button takes taps only after the countdown: a close is a watched ad.
void ViewReward::OnClosing() {
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnRewarded();
  ViewInterstitial::OnClosing();
}
