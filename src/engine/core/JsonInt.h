#pragma once
// A whole-number field of a data file. get<int>() on a JSON number that does
// not fit an int is undefined behaviour (a float) or wraps (an unsigned), so a
// count written as 1e10 or 4294967297 would come out as anything.

#include <nlohmann/json.hpp>

namespace eng {

// `v` clamped to [lo, hi], a fraction cut off; a value that is not a number
// throws nlohmann's type error, as get<int>() does.
int JsonInt(const nlohmann::json& v, int lo, int hi);

}  // namespace eng
