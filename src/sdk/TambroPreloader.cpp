/*
 * Leads from the first scene to the game scene once the SDK centre is up. IsTambro waits on a
 * centre that is still starting, calls back at once when one is ready, or creates one. A failed
 * creation starts a timed retry that calls CreateTambro again, so the cycle repeats until one
 * succeeds.
 */
#include "sdk/TambroPreloader.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroCenter.h"
#include "sdk/TambroEntry.h"

eng::Routine TambroPreloader::IEReCreate(int seconds, DL_OnDone onDone) {
  co_await eng::Seconds{float(seconds)};
  eng::GameObject::Destroy(m_taskReCreateTambro);
  // Cleared before the new attempt: if that fails too, CreateTambro must see no pending retry, or
  // it would park the callers in a list nobody empties.
  m_taskReCreateTambro = nullptr;
  std::vector<DL_OnDone> waiting = std::move(ml_waitingRetry);
  ml_waitingRetry.clear();
  // The waiting callers travel inside this one callback, so a further failure hands them all on to
  // the next retry.
  CreateTambro([onDone = std::move(onDone), waiting = std::move(waiting)] {
    if (onDone) onDone();
    for (const DL_OnDone& other : waiting)
      if (other) other();
  });
}

void TambroPreloader::Awake() { IsTambro(LoadNextScena); }

void TambroPreloader::IsTambro(DL_OnDone _onDone) {
  // A centre that is still starting has no fader and no views yet: the game waits for its start.
  if (TambroCenter* centre = TambroCenter::_center()) return centre->WhenStarted(std::move(_onDone));
  if (TambroCenter::_this()) {
    if (_onDone) _onDone();
    return;
  }
  CreateTambro(std::move(_onDone));
}

void TambroPreloader::CreateTambro(DL_OnDone _onDone) {
  TambroCenter::Create([onDone = std::move(_onDone)](ETambroResult::E result) {
    // _ALREADY_INSTALLED counts as success here.
    if (result != ETambroResult::_ERROR) {
      if (onDone) onDone();
      return;
    }
    eng::Log::Error("FramePreloader: CreateTambro: _eTambroResult = _ERROR : attempt to enter the game");
    if (m_taskReCreateTambro)
      ml_waitingRetry.push_back(onDone);
    else
      TaskReCreateTambro(kRetrySeconds, onDone);
  });
}

void TambroPreloader::TaskReCreateTambro(int _secondWating, DL_OnDone _onDone) {
  // Kept across loads, so a retry started from the game manager's check survives nothing but itself.
  static bool registered = false;
  SdkSingletons::AddResetOnce(registered, [] {
    m_taskReCreateTambro = nullptr;
    ml_waitingRetry.clear();
  });
  m_taskReCreateTambro = eng::GameObject::Create("TambroPreloaderRetry");
  eng::GameObject::DontDestroyOnLoad(m_taskReCreateTambro);
  m_taskReCreateTambro->StartRoutine("IEReCreate", IEReCreate(_secondWating, std::move(_onDone)));
}

void TambroPreloader::LoadNextScena() {
  auto load = [] { eng::SceneManager::LoadScene(kGameScene); };
  // Without a fader the scene loads directly, so the game is still entered.
  if (IFader* fader = Fader::_this())
    fader->StartingTo50(load);
  else
    load();
}
