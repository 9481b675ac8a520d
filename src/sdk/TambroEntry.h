#pragma once
// The SDK's entry points for the game: singletons reached through static
// fields typed by their interfaces, and two static operations.
//   TambroCenter::_this()->GetMusic();  VivuriDev::_this()->BannerShow();
//   Fader::_this()->StartingFrom50(...);  TambroPreloader::IsTambro(...);

#include "sdk/IFader.h"
#include "sdk/ITambroCenter.h"
#include "sdk/IVivuriDev.h"
#include "sdk/TambroCenter.h"
#include "sdk/TambroDelegates.h"
#include "sdk/TambroPreloader.h"
#include "sdk/VivuriDev.h"

class Fader {
 public:
  static inline IFader* mi_this = nullptr;
  static IFader* _this() { return mi_this; }
};

// The analytics start: checks the analytics client's dependencies once the
// game is entered and, when they are available, logs the entering.
class TambroFirebase {
 public:
  static inline bool m_isFirebase = false;  // the client is ready; stays on for the process

  // Once, when the game scene starts for the first time.
  static void Init();
  // The client's start tasks (none) complete off the main thread; their continuation goes
  // through the main-thread queue.
  static void InitializeFirebaseComponents();
  static void Event_EnterGame();
};
