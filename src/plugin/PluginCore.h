#pragma once
// What the desktop plug-in's objects share: its thread, its script and
// the networks it has initialised. Held by every object it made, so a
// callback still in flight after the runtime went finds its thread stopped,
// not gone. One thread answers for the client and every ad unit, so answers
// due together come in the order they were asked.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "plugin/ClientIdFile.h"
#include "plugin/PluginScript.h"
#include "plugin/PluginWorker.h"

namespace desktop {

// Written by the client's thread, read where ads load.
class NetworkInits {
 public:
  void Grant(int32_t network) {
    std::lock_guard lock(mutex_);
    granted_.insert(network);
  }
  bool Granted(int32_t network) const {
    std::lock_guard lock(mutex_);
    return granted_.count(network) > 0;
  }

 private:
  mutable std::mutex mutex_;
  std::set<int32_t> granted_;
};

struct PluginCore {
  std::filesystem::path dataFolder;
  PluginScript script;  // read and written on the main thread only
  PluginWorker worker;
  std::shared_ptr<NetworkInits> inits = std::make_shared<NetworkInits>();
  ClientIdFile::Result clientId;  // read or made once per process

  // Posts `answer` as `knob` says: after its delay, once, twice or never.
  void Answer(const CallKnob& knob, const std::function<void()>& answer) {
    if (knob.never) return;
    worker.Post(knob.delay, answer);
    if (knob.twice) worker.Post(knob.delay, answer);
  }
};

}  // namespace desktop
