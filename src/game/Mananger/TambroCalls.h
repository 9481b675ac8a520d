#pragma once
// Every call the game makes into the SDK goes through here, so that each call
// and each callback out of it lands in the event trace ({"ev":"sdk",...}).
// A missing SDK singleton is logged and answered as "nothing shown", so the
// game never waits for a callback that cannot come.

#include "sdk/TambroEntry.h"

class TambroCalls {
 public:
  static void IsTambro(DL_OnDone _onDone);
  static void FirebaseInit();
  static void StartingFrom50(OnFader _onFader100);
  static void BannerShow();
  static void InterstitialShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnInterstitialClosed _onClosed);
  static void GameTopShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish);
  static void GameTopHide();
  static bool GetMusic();
  static bool GetSound();
  static int GetLanguage();
  static void ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish);
  static void AppQuitTry(DL_OnButtonResponce _onButtonResponce);
  static void ShowRateApp(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult);
  static void AppQuit();
};
