#pragma once
// Texts of enumerators, kept as tables beside each enumeration so that a
// value and its text are written once, side by side.

#include <cstdint>
#include <string>
#include <utility>

namespace EnumText {

template <class E, size_t N>
std::string Find(const std::pair<E, const char*> (&table)[N], E value, const char* fallback) {
  for (const auto& [e, text] : table)
    if (e == value) return text;
  return fallback;
}

// Whether `value` names one of the table's enumerators.
template <class E, size_t N>
bool Has(const std::pair<E, const char*> (&table)[N], int32_t value) {
  for (const auto& entry : table)
    if (static_cast<int32_t>(entry.first) == value) return true;
  return false;
}

}  // namespace EnumText
