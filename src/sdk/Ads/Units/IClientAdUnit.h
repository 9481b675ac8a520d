#pragma once
// What an ad unit drives: the plug-in's ad unit of an outside network. (The
// own network's loaders, with their Load of a creative, come with the rules.)

#include <cstdint>
#include <string>

#include "sdk/Ads/Enums/EGravity.h"

class IClientAdUnit {
 public:
  virtual ~IClientAdUnit() = default;
  virtual void SetGravity(EGravity::E _gravity) = 0;
  virtual void Load(const std::string& _adUnitId, int32_t _adUnitPrice) = 0;
  virtual void Show(int32_t _time) = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};
