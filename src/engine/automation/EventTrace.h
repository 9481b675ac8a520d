#pragma once
// The event trace: JSON lines {"f":frame,"t":seconds,"ev":"name",...} written to
// the file given with --events. Lines are flushed as written, so a trace stays
// readable up to a crash. Registered secrets are redacted. A trace that
// cannot be written is logged once and dropped; play goes on, and Close
// reports it so that the run can fail. Emit may be called from any thread;
// Open and Close from the main thread only.

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class EventTrace {
 public:
  using Fields = nlohmann::ordered_json;

  // Opens (truncates) the trace file; false and an error log line when it cannot.
  static bool Open(const std::string& path);
  // False when a line or the end of the file could not be written since Open.
  static bool Close();
  static bool enabled() { return s_file != nullptr; }
  // Writes one event; `fields` is an object (or null) whose members follow "ev".
  static void Emit(const std::string& ev, const Fields& fields = Fields::object());
  // Every line written so far goes through this too (tests read the trace in memory).
  static void SetMirror(std::function<void(const std::string& line)> mirror);

 private:
  static void WriteFailed();
  static inline std::FILE* s_file = nullptr;
  static inline std::string s_path;
  static inline bool s_failed = false;
};

}  // namespace eng
