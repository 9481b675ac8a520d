#pragma once
// The SDK's full-screen fader as the game and the SDK screens see it.

#include "sdk/TambroDelegates.h"

class IFader {
 public:
  virtual ~IFader() = default;
  // Clear -> black, then the callback; the screen stays black.
  virtual void StartingTo50(OnFader _onFader50) = 0;
  // Black at once -> clear, then the callback.
  virtual void StartingFrom50(OnFader _onFader100) = 0;
  // To black, first callback, back to clear, second callback.
  virtual void StartingTo100(OnFader _onFader50, OnFader _onFader100) = 0;
  // From black to clear if the screen is held black; otherwise the callback at once.
  virtual void BlackToTransparent(OnFader _onFader100) = 0;
};
