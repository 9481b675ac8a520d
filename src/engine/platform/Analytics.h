#pragma once
// The analytics layer of the desktop: an analytics service client whose
// events go into the event trace ("analytics") and, one JSON object a line,
// into a file of the data folder. Whether its platform dependencies are
// available comes from the configuration; events are only logged once a
// caller has been told they are.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace eng {

class Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  static void Open(const std::filesystem::path& folder, bool dependenciesAvailable);
  static void Close();

  // Checks (and would repair) the client's dependencies; the answer comes at once, on the caller's thread.
  static void CheckAndFixDependencies(const std::function<void(bool available)>& onDone);
  // One event with one integer parameter. Without available dependencies it is dropped with a warning.
  static void LogEvent(const std::string& name, const std::string& parameter, int64_t value);
};

}  // namespace eng
