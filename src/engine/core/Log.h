#pragma once
// Debug log: one line per message to stderr, filtered by level.
// A sink may be added (the event trace mirrors log lines there). Any thread may write.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);
  static void Debug(std::string_view t) { Write(LogLevel::Debug, t); }
  static void Info(std::string_view t) { Write(LogLevel::Info, t); }
  static void Warning(std::string_view t) { Write(LogLevel::Warning, t); }
  static void Error(std::string_view t) { Write(LogLevel::Error, t); }

  // Messages below this level are not printed to stderr (sinks still see them).
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Builds a message from several parts: Log::Cat("x = ", 3).
  template <class... A>
  static std::string Cat(const A&... a) {
    std::ostringstream s;
    (s << ... << a);
    return s.str();
  }
};

const char* ToString(LogLevel level);

}  // namespace eng
