#include "sdk/Offline/OfflineBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plugin_contract/PluginRuntime.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Bridge/TSDK.h"
#include "sdk/Offline/OfflineBackend.h"
#include "sdk/TambroConfig.h"

void OfflineBridge::Start(eng::GameObject*) {
  if (!contract::PluginRuntime::Get()) {
    eng::Log::Info("SDK: no plug-in runtime; the stand-in runs without the plug-in");
    return;
  }
  const VivuriDevSettings& facade = TambroConfig::_this().facade;
  // OfflineBackend::Start makes these two calls as well, but it returns early when no backend is
  // configured, so the bridge cannot count on it.
  dbLocal::Create();
  DevInfo::Create(facade.m_GooglePlay_PackageName, EStoreType::E(facade.me_storeType));
  TSDK::Targets targets;
  targets.onChangeOrientation = [](int32_t) {};  // the stand-in's views follow the screen themselves
  targets.onInit = [](const std::string& answer, EAdUnitType::E) { OfflineBackend::OnInit(answer); };
  TSDK::Create(std::move(targets));
  // Asked last, when the targets are already handed over.
  TSDK::mc_this->GetClientID();
}
