/*
 * Plays the part of an ad network from a script: Load and Show look up the scripted outcome and
 * send the receiver its callbacks, delayed, through the core. The callbacks hold the shared state
 * instead of the unit, so they don't depend on its lifetime. Each remembers a counter from when it
 * was scheduled; Destroy and Hide raise the counters, which makes older callbacks void.
 */
#include "plugin/DesktopAdUnit.h"

#include <utility>

#include "plugin/DesktopClientSDK.h"

namespace desktop {
namespace {

// The failure codes an ad network reports (the SDK's load-failure numbers).
constexpr int32_t kNetworkError = 2;
constexpr int32_t kNoFill = 3;
constexpr int32_t kNotInitialised = 6;
constexpr int32_t kShowError = 13;

}  // namespace

std::optional<DesktopAdUnit::ClassName> DesktopAdUnit::Parse(const std::string& className) {
  static const std::pair<const char*, AdKind> kinds[] = {{"ExampleBanner", AdKind::Banner},
                                                         {"ExampleInterstitial", AdKind::Interstitial},
                                                         {"ExampleReward", AdKind::Reward}};
  for (const auto& [prefix, kind] : kinds) {
    std::string p = prefix;
    // Matches at the start only: "ExampleBannerFoo" is a banner of network "Foo", and its type is
    // the number whose NetworkName is "Foo". An empty or unknown network gives nullopt.
    if (className.rfind(p, 0) != 0) continue;
    std::string network = className.substr(p.size());
    for (int32_t type = 0; type < 10; ++type)
      if (!network.empty() && DesktopClientSDK::NetworkName(type) == network) return ClassName{kind, network, type};
  }
  return std::nullopt;
}

DesktopAdUnit::DesktopAdUnit(std::shared_ptr<PluginCore> core, ClassName name,
                             std::shared_ptr<contract::IOnClientAdUnit> onClientAdUnit)
    : core_(std::move(core)), name_(std::move(name)) {
  shared_->receiver = std::move(onClientAdUnit);
  shared_->late = core_->script.Network(name_.network).late;
}

void DesktopAdUnit::Answer(const CallKnob& knob, double extraDelay,
                           std::function<void(contract::IOnClientAdUnit&)> callback) {
  CallKnob delayed = knob;
  delayed.delay += extraDelay;
  // The count is taken now and compared on delivery: a load scheduled at count 0 is dropped once
  // Destroy has made it 1, unless the network is scripted as late.
  core_->Answer(delayed, [shared = shared_, ad = shared_->destroys.load(), callback = std::move(callback)] {
    if (shared->destroys != ad && !shared->late) return;  // a well-behaved network goes quiet
    callback(*shared->receiver);
  });
}

void DesktopAdUnit::Load(const std::string&, int32_t) {
  NetworkScript network = core_->script.Network(name_.network);
  // Answers repeat in turn: with three scripted, the fourth load gets the first again. The list
  // needs at least one entry for the modulo.
  LoadAnswer answer = network.loads[loads_++ % network.loads.size()];
  // A network that was not granted overrides the script, but the scripted answer is used up all
  // the same.
  if (!core_->inits->Granted(name_.networkType)) answer = LoadAnswer::NotInitialised;
  CallKnob knob = core_->script.Knob("Load");
  switch (answer) {
    case LoadAnswer::Fill:
      return Answer(knob, 0, [](contract::IOnClientAdUnit& r) { r.OnLoaded(); });
    case LoadAnswer::NoFill:
      return Answer(knob, 0, [](contract::IOnClientAdUnit& r) { r.OnFailedToLoad(kNoFill, "no fill"); });
    case LoadAnswer::NetworkError:
      return Answer(knob, 0, [](contract::IOnClientAdUnit& r) { r.OnFailedToLoad(kNetworkError, "network error"); });
    case LoadAnswer::NotInitialised:
      return Answer(knob, 0,
                    [](contract::IOnClientAdUnit& r) { r.OnFailedToLoad(kNotInitialised, "network not initialised"); });
  }
}

void DesktopAdUnit::Show() {
  NetworkScript network = core_->script.Network(name_.network);
  CallKnob knob = core_->script.Knob("Show");
  // A failed show is reported through OnFailedToLoad as well; only the code tells it apart.
  if (network.show == ShowAnswer::Fail)
    return Answer(knob, 0, [](contract::IOnClientAdUnit& r) { r.OnFailedToLoad(kShowError, "show failed"); });
  Answer(knob, 0, [](contract::IOnClientAdUnit& r) { r.OnShowing(); });
  // A banner stays until it is destroyed; a full-screen ad closes after a while, unless scripted not to.
  if (name_.kind == AdKind::Banner) return;
  // Set at once, before OnShowing is delivered, and also for an ad that never closes by itself, so
  // that Hide can end it.
  fullScreenShown_ = true;
  if (network.show == ShowAnswer::NeverClose) return;
  // The show time adds to the knob's delay: with a delay of 1 and 5 show seconds, OnShowing comes
  // at 1 and the close at 6.
  AnswerClose(knob, network.showSeconds, name_.kind == AdKind::Reward);
}

void DesktopAdUnit::AnswerClose(const CallKnob& knob, double extraDelay, bool reward) {
  Answer(knob, extraDelay, [shared = shared_, closes = shared_->closes.load(), reward](contract::IOnClientAdUnit& r) {
    if (shared->closes != closes) return;  // the user closed it first: that close was the answer
    if (reward) r.OnRewarded();
    r.OnClosed();
    r.OnDestroy();
  });
}

// The user's close of a full-screen ad: it ends now, and a reward closed early gives nothing.
void DesktopAdUnit::Hide() {
  // Banners never set this flag, so Hide leaves them alone.
  if (!fullScreenShown_) return;
  fullScreenShown_ = false;
  // Raised before the new close is scheduled, so the pending timed close is void while this one
  // carries the current count.
  ++shared_->closes;
  AnswerClose(core_->script.Knob("Show"), 0, false);
}

void DesktopAdUnit::Destroy() {
  fullScreenShown_ = false;
  ++shared_->destroys;
}

void DesktopAdUnit::SetGravity(int32_t) {}

}  // namespace desktop
