#pragma once
// The log lines of at least a level written while it lives.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

class LogCapture {
 public:
  explicit LogCapture(eng::LogLevel least = eng::LogLevel::Warning)
      : sink_(eng::Log::AddSink([this, least](eng::LogLevel level, std::string_view text) {
          if (level >= least) lines.emplace_back(text);
        })) {}
  ~LogCapture() { eng::Log::RemoveSink(sink_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines that contain `part`.
  int Count(std::string_view part) const {
    int n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }

  std::vector<std::string> lines;

 private:
  int sink_;
};

}  // namespace test
