#pragma once
// The desktop's plug-in runtime: makes the client object and the simulated ad
// units, keeps their thread, and is the test API (script, clock, settling).
// The application makes one, attaches it to its engine and installs it as the
// plug-in runtime before the SDK starts.

#include <filesystem>
#include <memory>

#include "plugin/PluginCore.h"
#include "plugin_contract/PluginRuntime.h"

namespace eng {
class Engine;
}

namespace desktop {

class DesktopPlugin final : public contract::IPluginRuntime {
 public:
  DesktopPlugin(std::filesystem::path dataFolder, PluginScript script);
  ~DesktopPlugin() override;
  DesktopPlugin(const DesktopPlugin&) = delete;
  DesktopPlugin& operator=(const DesktopPlugin&) = delete;

  std::unique_ptr<contract::ClientSDK> NewClientSDK(std::shared_ptr<contract::IOnClient> _onClient, bool _isTesting,
                                                    int32_t _contentRating) override;
  std::unique_ptr<contract::AdUnitSDK> NewAdUnit(const std::string& _className,
                                                 std::shared_ptr<contract::IOnClientAdUnit> _onClientAdUnit,
                                                 int32_t _gravity) override;

  // The plug-in's clock follows `engine`'s game time from the start of each frame. With
  // `settleEachFrame` (headless runs) the frame then waits for the answers due, so that they
  // reach the main-thread queue on the same frame in every run and a run repeats exactly.
  void Attach(eng::Engine& engine, bool settleEachFrame = false);
  void Detach();  // before the engine ends
  void SetNow(double seconds);
  // Blocks until the plug-in's thread has run every answer due by the clock.
  void Settle();
  // Ends the thread; answers not yet given are dropped, later calls get none.
  void Shutdown();

  // Main thread; what later calls do.
  PluginScript& script() { return core_->script; }

 private:
  std::shared_ptr<PluginCore> core_;
  eng::Engine* engine_ = nullptr;
  int hook_ = 0;
};

}  // namespace desktop
