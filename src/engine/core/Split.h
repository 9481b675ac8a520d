#pragma once
// A text cut at every `sep`: "a,,b" -> {"a", "", "b"}; an empty text is one empty piece.

#include <string>
#include <vector>

namespace eng {

std::vector<std::string> Split(const std::string& text, char sep);

}  // namespace eng
