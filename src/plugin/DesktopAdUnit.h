#pragma once
// A simulated ad unit of one outside network, as its script says: fills after
// a delay, or no fill, a network error, "not initialised" when its network
// never was; a show that fails, closes after a while or never closes; answers
// that still come after Destroy, or twice.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "plugin/PluginCore.h"
#include "plugin_contract/AdUnitSDK.h"
#include "plugin_contract/IOnClientAdUnit.h"

namespace desktop {

enum class AdKind { Banner, Interstitial, Reward };

class DesktopAdUnit final : public contract::AdUnitSDK {
 public:
  // The kind and network of a class name ("ExampleBanner_ADMOB"); nullopt when the plug-in has no such class.
  struct ClassName {
    AdKind kind;
    std::string network;  // "_ADMOB"
    int32_t networkType;
  };
  static std::optional<ClassName> Parse(const std::string& className);

  // Nothing is drawn here (the SDK draws a stand-in), so the gravity is not kept.
  DesktopAdUnit(std::shared_ptr<PluginCore> core, ClassName name,
                std::shared_ptr<contract::IOnClientAdUnit> onClientAdUnit);

  void Load(const std::string& _adUnitId, int32_t _adUnitPrice) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  void SetGravity(int32_t _gravity) override;
  bool DrawsItself() const override { return false; }

 private:
  // What an answer on the ads thread needs, whatever became of this object.
  struct Shared {
    std::shared_ptr<contract::IOnClientAdUnit> receiver;
    // Counts destroys: each ends the ad shown or loading, and the next Load starts a new one.
    std::atomic<uint32_t> destroys{0};
    // Counts closes by the user: each ends the full-screen ad shown, whose timed close then stays quiet.
    std::atomic<uint32_t> closes{0};
    bool late = false;
  };
  void Answer(const CallKnob& knob, double extraDelay, std::function<void(contract::IOnClientAdUnit&)> callback);
  // The full-screen ad's end after `extraDelay`, unless the user closed it before.
  void AnswerClose(const CallKnob& knob, double extraDelay, bool reward);

  std::shared_ptr<PluginCore> core_;
  ClassName name_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  size_t loads_ = 0;
  bool fullScreenShown_ = false;  // main thread: a Show of a full-screen ad not yet closed by Hide
};

}  // namespace desktop
