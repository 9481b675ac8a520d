#pragma once
// The ads facade as the game sees it.

#include "sdk/TambroDelegates.h"

class IVivuriDev {
 public:
  virtual ~IVivuriDev() = default;
  virtual void BannerShow() = 0;
  // Before-showing true only if an interstitial really shows; when it closes, before-showing
  // false and then closed. Without an interstitial only closed. Closed always comes, once.
  virtual void InterstitialShow(DL_OnBeforeShowing _onInterstitialBeforeShowing,
                                DL_OnInterstitialClosed _onInterstitialClosed) = 0;
  // Finish comes once: at once when the game top is not in use, otherwise when it is hidden.
  virtual void GameTopShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) = 0;
  virtual void GameTopHide() = 0;
};
