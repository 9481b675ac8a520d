#pragma once
// The SDK's entry points for the game: singletons reached through static
// fields typed by their interfaces, and two static operations.
//   TambroCenter::_this()->GetMusic();  VivuriDev::_this()->BannerShow();
//   Fader::_this()->StartingFrom50(...);  TambroPreloader::IsTambro(...);

#include "sdk/IFader.h"
#include "sdk/ITambroCenter.h"
#include "sdk/IVivuriDev.h"
#include "sdk/TambroDelegates.h"
#include "sdk/VivuriDev.h"

class TambroCenter {
 public:
  // Sent with the backend requests.
  static constexpr const char* _SDK_VERSION_FULL = "6.1.5.2";
  static inline ITambroCenter* mi_this = nullptr;
  static inline ITambroCenterExtra* mi_thisExtra = nullptr;  // the same object, as its second interface
  static ITambroCenter* _this() { return mi_this; }
  static ITambroCenterExtra* _thisExtra() { return mi_thisExtra; }
};

class Fader {
 public:
  static inline IFader* mi_this = nullptr;
  static IFader* _this() { return mi_this; }
};

class TambroPreloader {
 public:
  // _onDone comes exactly once on the main thread: at once when the SDK centre exists,
  // otherwise when it has been created and has finished starting.
  static void IsTambro(DL_OnDone _onDone);
};

class TambroFirebase {
 public:
  // Starts the analytics client.
  static void Init();
};
