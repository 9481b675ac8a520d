#pragma once
// The component on the object that hosts the backend client's timed
// sequences. Stopping them (or the object going away) cancels every request
// and download in flight; the client hears when its host is gone.

#include <functional>

#include "engine/core/Component.h"

class NetHost : public eng::Component {
 public:
  explicit NetHost(std::function<void()> onGone) : onGone_(std::move(onGone)) {}
  ~NetHost() override {
    if (onGone_) onGone_();
  }
  // The client goes first: nothing to tell it any more.
  void Forget() { onGone_ = nullptr; }

 private:
  std::function<void()> onGone_;
};
