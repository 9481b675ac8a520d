#include "sdk/TambroPreloader.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroCenter.h"
#include "sdk/TambroEntry.h"

namespace {
eng::Routine IEReCreate(int seconds, DL_OnDone onDone) {
  co_await eng::Seconds{float(seconds)};
  eng::GameObject::Destroy(TambroPreloader::m_taskReCreateTambro);
  TambroPreloader::m_taskReCreateTambro = nullptr;
  TambroPreloader::CreateTambro(std::move(onDone));
}
}  // namespace

void TambroPreloader::Awake() { IsTambro(LoadNextScena); }

void TambroPreloader::IsTambro(DL_OnDone _onDone) {
  if (TambroCenter::_this()) {
    if (_onDone) _onDone();
    return;
  }
  CreateTambro(std::move(_onDone));
}

void TambroPreloader::CreateTambro(DL_OnDone _onDone) {
  TambroCenter::Create([onDone = std::move(_onDone)](ETambroResult::E result) {
    if (result != ETambroResult::_ERROR) {
      if (onDone) onDone();
      return;
    }
    eng::Log::Error("FramePreloader: CreateTambro: _eTambroResult = _ERROR : attempt to enter the game");
    if (!m_taskReCreateTambro) TaskReCreateTambro(kRetrySeconds, onDone);
  });
}

void TambroPreloader::TaskReCreateTambro(int _secondWating, DL_OnDone _onDone) {
  // Kept across loads, so a retry started from the game manager's check survives nothing but itself.
  static bool registered = false;
  SdkSingletons::AddResetOnce(registered, [] { m_taskReCreateTambro = nullptr; });
  m_taskReCreateTambro = eng::GameObject::Create("TambroPreloaderRetry");
  eng::GameObject::DontDestroyOnLoad(m_taskReCreateTambro);
  m_taskReCreateTambro->StartRoutine("IEReCreate", IEReCreate(_secondWating, std::move(_onDone)));
}

void TambroPreloader::LoadNextScena() {
  auto load = [] { eng::SceneManager::LoadScene(kGameScene); };
  if (IFader* fader = Fader::_this())
    fader->StartingTo50(load);
  else
    load();
}
