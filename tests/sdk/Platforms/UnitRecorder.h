#pragma once

#include <string>
#include <vector>

#include "sdk/Ads/Units/IOnClientAdUnit.h"

namespace test {

// An SDK ad unit that writes down what reaches it; main thread only.
class UnitRecorder final : public IOnClientAdUnit {
 public:
  void OnLoaded() override { lines.push_back("OnLoaded"); }
  void OnFailedToLoad(int32_t code, const std::string&) override {
    lines.push_back("OnFailedToLoad " + std::to_string(code));
  }
  void OnShowing() override { lines.push_back("OnShowing"); }
  void OnClicked() override { lines.push_back("OnClicked"); }
  void OnClosed() override { lines.push_back("OnClosed"); }
  void OnDestroy() override { lines.push_back("OnDestroy"); }
  void OnRewarded() override { lines.push_back("OnRewarded"); }
  std::vector<std::string> lines;
};

}  // namespace test
