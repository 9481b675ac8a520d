#pragma once
// Values that must never appear in the debug log or the event trace
// (the backend access token). Registered once when configuration is read.

#include <string>

namespace eng {

class Secrets {
 public:
  static void Add(const std::string& secret);
  static void Clear();
  // Replaces every registered secret in `text` with "***".
  static std::string Redact(std::string text);
  static bool any();
};

}  // namespace eng
