/*
 * Turns plug-in calls and callbacks into trace lines, and moves callbacks from the thread they
 * arrive on to the main-thread queue.
 */
#include "sdk/Platforms/PluginTrace.h"

#include <atomic>
#include <thread>

#include "sdk/UMTD.h"

namespace {
std::atomic<std::thread::id>& MainThread() {
  // Holds the first thread to ask until SetMainThread names one.
  static std::atomic<std::thread::id> id{std::this_thread::get_id()};
  return id;
}
}  // namespace

void PluginTrace::SetMainThread() { MainThread() = std::this_thread::get_id(); }

void PluginTrace::Call(const std::string& name, const Fields& fields) {
  Fields line{{"call", name}};
  // A caller's field with the same key replaces the one set above.
  if (fields.is_object()) line.update(fields);
  eng::EventTrace::Emit("plugin", line);
}

void PluginTrace::Callback(const std::string& name, const Fields& fields) {
  Fields line{{"callback", name}, {"thread", MainThread().load() == std::this_thread::get_id() ? "main" : "worker"}};
  if (fields.is_object()) line.update(fields);
  eng::EventTrace::Emit("plugin", line);
}

void PluginTrace::ToMainThread(const std::string& name, Fields fields, std::function<void()> run) {
  Callback(name, fields);
  // The fields are moved only after the first trace has read them.
  UMTD::Enqueue([name, fields = std::move(fields), run = std::move(run)] {
    Callback(name, fields);
    run();
  });
}
