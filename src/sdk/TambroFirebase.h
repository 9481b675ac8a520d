#pragma once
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
