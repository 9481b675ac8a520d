#pragma once
// The SDK's services live for the process. Each one registers here how to
// forget it, so that the SDK test fixture can start every test from a fresh
// process state; the product never calls ResetAll.

#include <functional>

class SdkSingletons {
 public:
  static void AddReset(std::function<void()> reset);
  // For state with no Create of its own: registers `reset` when the state first changes after a ResetAll.
  // `registered` is the state's own flag, false until then.
  static void AddResetOnce(bool& registered, std::function<void()> reset);
  // Makes `self` the singleton in `slot` and registers forgetting it, unless another has taken the slot since.
  template <class Slot, class Self>
  static void Claim(Slot*& slot, Self* self) {
    slot = self;
    AddReset([&slot, self] {
      if (slot == self) slot = nullptr;
    });
  }
  // Runs every reset, newest first, and forgets them.
  static void ResetAll();
};
