#pragma once
// The built-in player (--autoplay N): taps a patient in the waiting room
// (every patient in turn over successive treatments), plays each tool's turn
// through the real touch path, sometimes first picking a wrong tool as a
// child would, and prints a line per finished treatment.

#include <array>
#include <string>
#include <vector>

#include "engine/automation/SyntheticFinger.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class C_Character;

namespace autoplay {

using eng::SyntheticFinger;

class AutoPlayer : public eng::Component {
 public:
  // Registers the player with the engine's autoplay hook. With `awaitAds` it lets a loading
  // interstitial finish before each action, so that a level switch finds it loaded (or failed)
  // however fast frames step against the creative's download.
  static void Install(uint64_t seed, bool awaitAds = false);

  AutoPlayer(int treatments, uint64_t seed, bool awaitAds = false)
      : treatments_(treatments), seed_(seed), awaitAds_(awaitAds) {}
  void Awake() override;

 private:
  eng::Routine IEPlay();
  eng::Routine IEChoosePatient(int first);
  eng::Routine IEWatch(int number);
  C_Character* NextPatient(int first);
  eng::Routine IETreat();
  eng::Routine IESwipeRoom(float dx);
  // Steps frames while the interstitial loads (with awaitAds only); the watch does not count them.
  eng::Routine IEAwaitInterstitial();
  // Closes the SDK's rate dialog, if it stands over the room, as a parent would.
  eng::Routine IECloseRate();
  // Closes a full-screen ad once its close button is up, as a child would, with a finger of its own.
  eng::Routine IECloseAds();
  // Taps `finger` on each listed target of that name, `readTime` after finding it.
  eng::Routine IETapTarget(SyntheticFinger& finger, const std::string& name, float readTime);
  void Report(int number, double seconds) const;

  SyntheticFinger finger_{9000};
  SyntheticFinger adFinger_{9001};
  int treatments_;
  uint64_t seed_;
  bool awaitAds_;
  bool awaiting_ = false;
  uint64_t rng_ = 0;
  int patient_ = -1;
  int scenario_ = -1;
  std::vector<std::string> toolsUsed_;
  std::array<bool, 19> treated_{};
  uint64_t Next();
};

}  // namespace autoplay
