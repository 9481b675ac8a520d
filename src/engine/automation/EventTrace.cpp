/*
 * Turns events into single JSON lines and hands each to the trace file, the mirror, or both. Emit
 * builds, redacts and writes a line under one lock, so lines from different threads never
 * interleave. A failed write or close goes through WriteFailed, which drops the file and leaves a
 * flag that Close returns and the next Open clears.
 */
#include "engine/automation/EventTrace.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Secrets.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
std::function<void(const std::string&)>& Mirror() {
  static std::function<void(const std::string&)> mirror;
  return mirror;
}
// Lines may come from the plug-in's threads too; each is written whole. Recursive:
// a failed write logs, and a log sink may trace.
std::recursive_mutex& LineLock() {
  static std::recursive_mutex lock;
  return lock;
}
}  // namespace

bool EventTrace::Open(const std::string& path) {
  Close();
  s_path = path;
  s_failed = false;
  s_file = std::fopen(path.c_str(), "w");
  if (!s_file) Log::Error("cannot write the event trace to " + path + ": " + std::strerror(errno));
  return s_file != nullptr;
}

bool EventTrace::Close() {
  // s_file is cleared before fclose, so WriteFailed finds nothing left to close a second time.
  std::FILE* file = std::exchange(s_file, nullptr);
  if (file && std::fclose(file) != 0) WriteFailed();
  return !s_failed;
}

void EventTrace::WriteFailed() {
  Log::Error("cannot write the event trace to " + s_path + ": " + std::strerror(errno) +
             "; the run goes on without it");
  if (s_file) std::fclose(s_file);
  s_file = nullptr;
  s_failed = true;
}

void EventTrace::SetMirror(std::function<void(const std::string&)> mirror) {
  std::lock_guard lock(LineLock());
  Mirror() = std::move(mirror);
}

void EventTrace::Emit(const std::string& ev, const Fields& fields) {
  std::lock_guard lock(LineLock());
  if (!s_file && !Mirror()) return;
  Fields line = Fields::object();
  // ordered_json keeps insertion order, which puts these three keys first. A member of `fields`
  // with the same name replaces the value but keeps the place.
  line["f"] = Time::frameCount();
  line["t"] = std::round(Time::time() * 1e4) / 1e4;  // 0.1 ms is plenty to read
  line["ev"] = ev;
  if (fields.is_object())
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  // Invalid UTF-8 is replaced; the default handler would throw. Redaction works on the finished
  // text and so covers names and values alike.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (Secrets::any()) text = Secrets::Redact(std::move(text));
  if (s_file) {
    text += '\n';
    if (std::fputs(text.c_str(), s_file) == EOF || std::fflush(s_file) != 0) WriteFailed();
    // The mirror gets the line without its newline. It runs with the lock held, so lines from
    // other threads wait for it.
    text.pop_back();
  }
  if (Mirror()) Mirror()(text);
}

}  // namespace eng
