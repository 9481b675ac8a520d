#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

#include "engine/core/Secrets.h"

namespace eng {
namespace {
struct SinkEntry {
  int id;
  Log::Sink sink;
};
LogLevel g_level = LogLevel::Info;
std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}
int g_nextSink = 1;
}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Off:
      return "off";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view raw) {
  std::string redacted;
  if (Secrets::any()) redacted = Secrets::Redact(std::string(raw));
  std::string_view text = Secrets::any() ? std::string_view(redacted) : raw;
  if (level >= g_level && level != LogLevel::Off)
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), int(text.size()), text.data());
  for (auto& s : Sinks()) s.sink(level, text);
}

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }

int Log::AddSink(Sink sink) {
  Sinks().push_back({g_nextSink, std::move(sink)});
  return g_nextSink++;
}

void Log::RemoveSink(int id) {
  auto& v = Sinks();
  std::erase_if(v, [id](const SinkEntry& e) { return e.id == id; });
}

}  // namespace eng
