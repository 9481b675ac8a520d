#pragma once
// Answers what the plug-in fails to: a wait of some game seconds on the
// main-thread queue's object, after which `onTimeout` runs unless the answer
// came first. Whichever comes first settles the call; the other is dropped.

#include <functional>
#include <memory>
#include <utility>

class Watchdog {
 public:
  // A call's one answer. Settle() is true for the first of answer and timeout only.
  class Pending {
   public:
    bool Settle() { return !std::exchange(settled_, true); }
    bool settled() const { return settled_; }

   private:
    bool settled_ = false;
  };

  static std::shared_ptr<Pending> Start(float seconds, std::function<void()> onTimeout);
};
