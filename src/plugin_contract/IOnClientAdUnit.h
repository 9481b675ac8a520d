#pragma once
// What one of the plug-in's ad unit objects reports; on any thread of the
// plug-in, also after the unit was destroyed.

#include <cstdint>
#include <string>

namespace contract {

class IOnClientAdUnit {
 public:
  virtual ~IOnClientAdUnit() = default;
  virtual void OnLoaded() = 0;
  virtual void OnFailedToLoad(int32_t _errorCode, const std::string& _errorMessage) = 0;
  virtual void OnShowing() = 0;
  virtual void OnClicked() = 0;
  virtual void OnClosed() = 0;
  virtual void OnDestroy() = 0;  // the unit is gone
  virtual void OnRewarded() = 0;
};

}  // namespace contract
