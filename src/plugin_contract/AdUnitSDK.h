#pragma once
// One of the plug-in's ad unit objects. Load is answered later by OnLoaded or
// OnFailedToLoad; Show by OnShowing and, when the ad goes, OnClosed.

#include <cstdint>
#include <string>

namespace contract {

class AdUnitSDK {
 public:
  virtual ~AdUnitSDK() = default;
  virtual void Load(const std::string& _adUnitId, int32_t _adUnitPrice) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual void SetGravity(int32_t _gravity) = 0;
};

}  // namespace contract
