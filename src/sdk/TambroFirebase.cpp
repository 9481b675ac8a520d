/*
 * Chains the analytics start: a dependency check, then a queued main-thread action that sets the
 * ready flag before logging the entering, since Event_EnterGame logs nothing while the flag is
 * off.
 */
#include "sdk/TambroEntry.h"

#include "engine/platform/Analytics.h"
#include "sdk/SdkSingletons.h"
#include "sdk/UMTD.h"

namespace {
bool resetRegistered = false;
}

void TambroFirebase::Init() {
  SdkSingletons::AddResetOnce(resetRegistered, [] { m_isFirebase = false; });
  eng::Analytics::CheckAndFixDependencies([](bool available) {
    if (available) InitializeFirebaseComponents();
  });
}

void TambroFirebase::InitializeFirebaseComponents() {
  UMTD::Enqueue([] {
    m_isFirebase = true;
    Event_EnterGame();
  });
}

void TambroFirebase::Event_EnterGame() {
  if (m_isFirebase) eng::Analytics::LogEvent("TambroGames", "EnterGame", 1);
}
