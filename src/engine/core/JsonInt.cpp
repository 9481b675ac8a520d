#include "engine/core/JsonInt.h"

#include <algorithm>

namespace eng {

int JsonInt(const nlohmann::json& v, int lo, int hi) {
  // Every int is exact in a double, so clamping there loses nothing in range.
  return int(std::clamp(v.get<double>(), double(lo), double(hi)));
}

}  // namespace eng
