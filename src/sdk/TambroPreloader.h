#pragma once
// The first scene's component: makes sure the SDK centre exists, waits until it
// has started, fades to black with the SDK fader and loads the game scene. A
// failed creation is retried once a second, one retry pending at a time.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "sdk/TambroDelegates.h"

namespace eng {
class GameObject;
}

class TambroPreloader : public eng::Component {
 public:
  static constexpr int kGameScene = 1;
  static constexpr int kRetrySeconds = 1;

  // The object hosting the pending retry's wait, or nullptr when none is pending.
  static inline eng::GameObject* m_taskReCreateTambro = nullptr;

  void Awake() override;

  // _onDone comes exactly once on the main thread: at once when the SDK centre exists,
  // otherwise when it has been created and has finished starting.
  static void IsTambro(DL_OnDone _onDone);
  static void CreateTambro(DL_OnDone _onDone);
  static void TaskReCreateTambro(int _secondWating, DL_OnDone _onDone);
  static void LoadNextScena();

 private:
  // Callers whose creation failed while a retry was already pending: the retry enters the game for them too.
  static inline std::vector<DL_OnDone> ml_waitingRetry;
  static eng::Routine IEReCreate(int seconds, DL_OnDone onDone);
};
