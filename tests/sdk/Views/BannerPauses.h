#pragma once
// A banner scheduler that writes down the pauses the full-screen layer gives it.

#include <vector>

#include "sdk/Ads/Scenario/IScenario.h"

namespace test {

class BannerPauses final : public IScenarioBanner {
 public:
  void SetScenario(RuleList) override {}
  void RunLoadNextAdUnit() override {}
  void Show() override {}
  void Hide() override {}
  void SetGravity() override {}
  void SetPause(bool _isPause) override { pauses.push_back(_isPause); }
  std::vector<bool> pauses;
};

}  // namespace test
