/*
 * Delivers log messages to stderr and to registered sinks. A message is first rewritten by
 * Secrets::Redact if Secrets::any() holds, then printed if its level reaches the threshold, then
 * handed to the sinks in the order they were added. One lock guards the threshold, the sink list
 * and the id counter; it stays held while sinks run, so a slow sink delays other writing threads.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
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
  // Local to the function so that the list exists on first use, even if a static initialiser in
  // another source file logs.
  static std::vector<SinkEntry> sinks;
  return sinks;
}
int g_nextSink = 1;
// Lines come from the plug-in's threads too. Recursive: a sink may log.
std::recursive_mutex g_lock;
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
  std::lock_guard<std::recursive_mutex> hold(g_lock);
  std::string redacted;
  if (Secrets::any()) redacted = Secrets::Redact(std::string(raw));
  // May be a view into `redacted`, which therefore has to outlive both the print and the sink
  // calls.
  std::string_view text = Secrets::any() ? std::string_view(redacted) : raw;
  if (level >= g_level && level != LogLevel::Off)
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), int(text.size()), text.data());
  for (auto& s : Sinks()) s.sink(level, text);
}

void Log::SetLevel(LogLevel level) {
  std::lock_guard<std::recursive_mutex> hold(g_lock);
  g_level = level;
}
LogLevel Log::Level() {
  std::lock_guard<std::recursive_mutex> hold(g_lock);
  return g_level;
}

int Log::AddSink(Sink sink) {
  std::lock_guard<std::recursive_mutex> hold(g_lock);
  Sinks().push_back({g_nextSink, std::move(sink)});
  return g_nextSink++;
}

void Log::RemoveSink(int id) {
  std::lock_guard<std::recursive_mutex> hold(g_lock);
  auto& v = Sinks();
  std::erase_if(v, [id](const SinkEntry& e) { return e.id == id; });
}

}  // namespace eng
