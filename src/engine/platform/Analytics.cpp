/*
 * Holds one process-wide state, the event file's path and an availability flag, which Open sets
 * and Close resets. LogEvent reads the flag itself, so events before Open or after Close are
 * dropped with a warning. Accepted events go to the trace first and then to the file, so a file
 * that cannot be written does not cost the trace its entry.
 */
#include "engine/platform/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
struct State {
  std::filesystem::path file;  // empty: the trace only
  bool available = false;
};

State& S() {
  static State s;
  return s;
}
}  // namespace

void Analytics::Open(const std::filesystem::path& folder, bool dependenciesAvailable) {
  S() = State{folder / kFileName, dependenciesAvailable};
}

void Analytics::Close() { S() = State{}; }

void Analytics::CheckAndFixDependencies(const std::function<void(bool available)>& onDone) {
  const bool available = S().available;
  EventTrace::Emit("analytics", {{"op", "dependencies"}, {"available", available}});
  if (onDone) onDone(available);
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, int64_t value) {
  const State& s = S();
  if (!s.available) {
    Log::Warning("analytics event " + name + " dropped: the client's dependencies are not available");
    return;
  }
  EventTrace::Emit("analytics", {{"op", "event"}, {"name", name}, {"param", parameter}, {"value", value}});
  if (s.file.empty()) return;
  // Opened in append mode for each event, so earlier lines stay and no handle is held between
  // calls.
  std::ofstream out(s.file, std::ios::app);
  out << nlohmann::json{{"name", name}, {"param", parameter}, {"value", value}}.dump() << "\n";
  if (!out) Log::Error("cannot append to the analytics file " + s.file.string() + "; the event is in the trace only");
}

}  // namespace eng
