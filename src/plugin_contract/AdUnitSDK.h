#pragma once
// One of the plug-in's ad unit objects. Load is answered later by OnLoaded or
// OnFailedToLoad; Show by OnShowing and, when the ad goes, OnClosed. Hide on a
// full-screen ad is the user's close.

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
  // A phone's network draws its own creative; a simulated one draws nothing, and the SDK then
  // draws a labelled stand-in while it shows, whose close calls Hide.
  virtual bool DrawsItself() const { return true; }
};

}  // namespace contract
