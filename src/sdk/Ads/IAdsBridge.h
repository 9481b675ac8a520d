#pragma once
// What ad mediation needs of the host bridge to the plug-in. The bridge
// implements it and registers itself in mi_this when it is created.

#include "sdk/Ads/Enums/EAdNetworkType.h"
#include "sdk/Ads/Enums/EGravity.h"

class IAdsBridge {
 public:
  static inline IAdsBridge* mi_this = nullptr;

  virtual ~IAdsBridge() = default;
  // Answered later (or at once, for networks the store rules out) by exactly one
  // Orvex::OnAddNetworkInit for that network.
  virtual void AddNetworkInit(EAdNetworkType::E _eAdNetworkType) = 0;
  // Fractions of the screen height.
  virtual float BannerGetHeight() = 0;
  virtual float BannerGetHeightExtra(EGravity::E _eGravity) = 0;
};
