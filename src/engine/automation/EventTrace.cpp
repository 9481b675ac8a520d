#include "engine/automation/EventTrace.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Secrets.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
std::function<void(const std::string&)>& Mirror() {
  static std::function<void(const std::string&)> mirror;
  return mirror;
}
}  // namespace

bool EventTrace::Open(const std::string& path) {
  Close();
  s_file = std::fopen(path.c_str(), "w");
  if (!s_file) Log::Error("cannot write the event trace to " + path);
  return s_file != nullptr;
}

void EventTrace::Close() {
  if (s_file) std::fclose(s_file);
  s_file = nullptr;
}

void EventTrace::SetMirror(std::function<void(const std::string&)> mirror) { Mirror() = std::move(mirror); }

void EventTrace::Emit(const std::string& ev, const Fields& fields) {
  if (!s_file && !Mirror()) return;
  Fields line = Fields::object();
  line["f"] = Time::frameCount();
  line["t"] = std::round(Time::time() * 1e4) / 1e4;  // 0.1 ms is plenty to read
  line["ev"] = ev;
  if (fields.is_object())
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (Secrets::any()) text = Secrets::Redact(std::move(text));
  if (s_file) {
    std::fputs(text.c_str(), s_file);
    std::fputc('\n', s_file);
    std::fflush(s_file);
  }
  if (Mirror()) Mirror()(text);
}

}  // namespace eng
