/*
 * Asks the running system anew on each call. Name and Model read a DMI text file first and turn to
 * uname when it is missing or holds a placeholder; SystemVersion goes straight to uname. A failed
 * uname gives "unknown".
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <fstream>

namespace eng {
namespace {
std::string Trim(const std::string& s) {
  const char* space = " \t\r\n";
  size_t b = s.find_first_not_of(space);
  if (b == std::string::npos) return {};
  // The search from the end cannot fail, as b already found a visible character: for " ab\n" b is
  // 1, the last is 2, so the length is 2.
  return s.substr(b, s.find_last_not_of(space) - b + 1);
}

// Firmware tables hold these when the maker left the field empty.
bool IsPlaceholder(const std::string& s) {
  return s.empty() || s == "To be filled by O.E.M." || s == "System Product Name" || s == "Default string";
}

}  // namespace

std::string Device::ReadFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  return Trim(line);
}

std::string Device::Name() {
  std::string vendor = ReadFirstLine("/sys/class/dmi/id/sys_vendor");
  if (!IsPlaceholder(vendor)) return vendor;
  utsname u{};
  return uname(&u) == 0 ? std::string(u.sysname) : "unknown";
}

std::string Device::Model() {
  std::string product = ReadFirstLine("/sys/class/dmi/id/product_name");
  if (!IsPlaceholder(product)) return product;
  utsname u{};
  return uname(&u) == 0 ? std::string(u.machine) : "unknown";
}

std::string Device::SystemVersion() {
  utsname u{};
  return uname(&u) == 0 && u.release[0] ? std::string(u.release) : "unknown";
}

}  // namespace eng
