#pragma once
// An ad unit that writes down what its loader or view tells it, in order:
// "loaded", "failed CODE", "showing", "clicked", "closed", "destroy", "rewarded".

#include <string>
#include <vector>

#include "sdk/Ads/Units/IOnClientAdUnit.h"

namespace test {

class HeardAdUnit : public IOnClientAdUnit {
 public:
  void OnLoaded() override { heard.push_back("loaded"); }
  void OnFailedToLoad(int32_t code, const std::string&) override { heard.push_back("failed " + std::to_string(code)); }
  void OnShowing() override { heard.push_back("showing"); }
  void OnClicked() override { heard.push_back("clicked"); }
  void OnClosed() override { heard.push_back("closed"); }
  void OnDestroy() override { heard.push_back("destroy"); }
  void OnRewarded() override { heard.push_back("rewarded"); }
  std::vector<std::string> heard;
};

}  // namespace test
