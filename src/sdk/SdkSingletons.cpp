#include "sdk/SdkSingletons.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void SdkSingletons::AddReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void SdkSingletons::AddResetOnce(bool& registered, std::function<void()> reset) {
  if (registered) return;
  registered = true;
  AddReset([&registered, reset = std::move(reset)] {
    registered = false;
    reset();
  });
}

void SdkSingletons::ResetAll() {
  // A reset may register again (a service that re-creates a part of itself), so take the list first.
  std::vector<std::function<void()>> resets = std::move(Resets());
  Resets().clear();
  for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}
