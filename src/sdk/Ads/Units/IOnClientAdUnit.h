#pragma once
// What the driven object reports to its ad unit, on the main thread.

#include <cstdint>
#include <string>

class IOnClientAdUnit {
 public:
  virtual ~IOnClientAdUnit() = default;
  virtual void OnLoaded() = 0;
  virtual void OnFailedToLoad(int32_t _errorCode, const std::string& _errorMessage) = 0;
  virtual void OnShowing() = 0;
  virtual void OnClicked() = 0;
  virtual void OnClosed() = 0;
  virtual void OnDestroy() = 0;
  virtual void OnRewarded() = 0;
};
