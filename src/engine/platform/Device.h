#pragma once
// The device's name (its maker), model and system version as the operating system reports them.

#include <string>

namespace eng {

class Device {
 public:
  static std::string Name();
  static std::string Model();
  // The kernel's release ("6.1.0-18-amd64"); "unknown" when the system does not say.
  static std::string SystemVersion();
  // The first line of a system file, trimmed; "" when absent (exposed for tests).
  static std::string ReadFirstLine(const std::string& path);
};

}  // namespace eng
