#pragma once
// A rule's price: which of an outside network's three ad unit ids it asks for,
// and which of an ad unit's three request locks it takes.

#include <cstdint>
#include <string>

struct EAdUnitPrice {
  enum E : int32_t { _LOW = 0, _MEDIUM = 1, _HIGH = 2, _ERROR = -99 };
  static constexpr int32_t kCount = 3;
  // 0..2 stay themselves; every other value is _ERROR.
  static E GetName(int32_t value) { return value >= _LOW && value <= _HIGH ? static_cast<E>(value) : _ERROR; }
  static std::string ToString(E price);
};
