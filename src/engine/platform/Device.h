#pragma once
// The device's name (its maker) and model as the operating system reports them.

#include <string>

namespace eng {

class Device {
 public:
  static std::string Name();
  static std::string Model();
  // The first line of a system file, trimmed; "" when absent (exposed for tests).
  static std::string ReadFirstLine(const std::string& path);
};

}  // namespace eng
