#pragma once
// The backend client's fixture with the real desktop plug-in on the engine's
// clock, for the fixtures that create the plug-in with the script they need.
// Frame() steps one frame and then waits until the plug-in's threads have given
// every answer due by then, so an answer with a delay of d reaches the SDK on
// the same frame on any machine.

#include <functional>
#include <memory>
#include <utility>

#include "plugin/DesktopPlugin.h"
#include "plugin_contract/PluginRuntime.h"
#include "sdk/Net/NetFixture.h"
#include "sdk/TambroConfig.h"
#include "sdk/UMTD.h"

namespace test {

class PluginFixture : public NetFixture {
 protected:
  void TearDown() override {
    if (plugin) plugin->Shutdown();
    SdkSingletons::ResetAll();
    UMTD::Clear();
    contract::PluginRuntime::Install(nullptr);
    if (plugin) plugin->Detach();
    plugin.reset();
    TambroConfig::Use(TambroConfig{});
    NetFixture::TearDown();
  }

  // The plug-in with `script`, installed as the runtime the SDK calls.
  void CreatePlugin(desktop::PluginScript script = {}) {
    plugin = std::make_unique<desktop::DesktopPlugin>(dataDir, std::move(script));
    plugin->Attach(*engine);
    contract::PluginRuntime::Install(plugin.get());
  }

  void Frame() {
    Step();
    if (plugin) plugin->Settle();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until `done`, within a bound far above any delay the tests use.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = kNetFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }
  static int FramesOf(float seconds) { return int(seconds / kStep) + 2; }

  std::unique_ptr<desktop::DesktopPlugin> plugin;
};

}  // namespace test
