#pragma once
// The debug log's lines of one level (or of it and above), kept while the capture
// lives. The sink goes with the capture, so a test that stops early (a failed
// ASSERT) leaves no sink behind that writes into lines already gone.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

class LogCapture {
 public:
  enum Levels { Only, AndAbove };
  explicit LogCapture(eng::LogLevel level = eng::LogLevel::Error, Levels which = Only)
      : sink_(eng::Log::AddSink([this, level, which](eng::LogLevel at, std::string_view line) {
          if (at == level || (which == AndAbove && at > level)) lines_.emplace_back(line);
        })) {}
  ~LogCapture() { eng::Log::RemoveSink(sink_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // The lines, each ended by a newline.
  std::string text() const {
    std::string out;
    for (const std::string& line : lines_) out += line + "\n";
    return out;
  }
  bool empty() const { return lines_.empty(); }
  void clear() { lines_.clear(); }
  // How many lines contain `part`.
  int Count(std::string_view part) const {
    int n = 0;
    for (const std::string& l : lines_) n += l.find(part) != std::string::npos;
    return n;
  }

 private:
  std::vector<std::string> lines_;  // before the sink: it exists while the sink does
  int sink_;
};

}  // namespace test
