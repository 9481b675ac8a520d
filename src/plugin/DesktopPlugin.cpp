/*
 * Builds the client object and the ad units around one shared PluginCore, and drives that core's
 * clock from the engine's frame loop. Each frame the hook sets the time, which releases the
 * answers now due on the worker thread. Shutdown stops that thread for every object that holds the
 * core.
 */
#include "plugin/DesktopPlugin.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "plugin/DesktopAdUnit.h"
#include "plugin/DesktopClientSDK.h"

namespace desktop {

DesktopPlugin::DesktopPlugin(std::filesystem::path dataFolder, PluginScript script)
    : core_(std::make_shared<PluginCore>()) {
  core_->dataFolder = std::move(dataFolder);
  core_->script = std::move(script);
}

// The hook captures this, so it goes first; the core may live on in objects made here, with its
// thread already joined.
DesktopPlugin::~DesktopPlugin() {
  Detach();
  Shutdown();
}

std::unique_ptr<contract::ClientSDK> DesktopPlugin::NewClientSDK(std::shared_ptr<contract::IOnClient> _onClient,
                                                                 bool _isTesting, int32_t _contentRating) {
  return std::make_unique<DesktopClientSDK>(core_, std::move(_onClient), _isTesting, _contentRating);
}

std::unique_ptr<contract::AdUnitSDK> DesktopPlugin::NewAdUnit(
    const std::string& _className, std::shared_ptr<contract::IOnClientAdUnit> _onClientAdUnit, int32_t) {
  std::optional<DesktopAdUnit::ClassName> name = DesktopAdUnit::Parse(_className);
  if (!name) {
    eng::Log::Error("desktop plug-in: no ad unit class " + _className);
    return nullptr;
  }
  return std::make_unique<DesktopAdUnit>(core_, std::move(*name), std::move(_onClientAdUnit));
}

void DesktopPlugin::Attach(eng::Engine& engine, bool settleEachFrame) {
  Detach();
  engine_ = &engine;
  // The clock moves before Settle, which waits only for what is due by the new time.
  hook_ = engine.AddHook(eng::FramePhase::Input, [this, settleEachFrame] {
    SetNow(engine_->time());
    if (settleEachFrame) Settle();
  });
}

void DesktopPlugin::Detach() {
  if (engine_) engine_->RemoveHook(hook_);
  engine_ = nullptr;
}

void DesktopPlugin::SetNow(double seconds) { core_->worker.SetNow(seconds); }

void DesktopPlugin::Settle() { core_->worker.WaitIdle(); }

void DesktopPlugin::Shutdown() { core_->worker.Stop(); }

}  // namespace desktop
