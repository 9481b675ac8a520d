#pragma once
// The SDK centre as the game sees it.

#include <cstdint>

#include "sdk/TambroDelegates.h"

class ITambroCenter {
 public:
  virtual ~ITambroCenter() = default;
  // Stored music and sound switches; true (on) on a fresh installation.
  virtual bool GetMusic() = 0;
  virtual bool GetSound() = 0;
  // Current language id in the platform's system-language numbering (English 10, Russian 30, Ukrainian 38).
  virtual int32_t GetLanguage() = 0;
  // Before-showing true at once; parental gate, then settings; before-showing false, then finish.
  virtual void ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) = 0;
  // The parental gate over the full-screen layer; the callback comes once with _YES (passed) or _ESC.
  virtual void ShowParentControl(DL_OnButtonResponce _onButtonResponce) = 0;
  virtual void AppQuit() = 0;
};

class ITambroCenterExtra {
 public:
  virtual ~ITambroCenterExtra() = default;
  // The rate dialog when the backend's next-show time has passed; otherwise only the result, _NONE.
  virtual void ShowRateApp(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult) = 0;
  // The store's rating page.
  virtual void RateAppGotoMarket() = 0;
  // Exit confirmation; the callback comes once with the answer (_YES: leave).
  virtual void AppQuitTry(DL_OnButtonResponce _onButtonResponce) = 0;
};
