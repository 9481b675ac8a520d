/*
 * Cuts a text in one pass; starting from one empty piece, n separators give n + 1 pieces.
 */
#include "engine/core/Split.h"

namespace eng {

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == sep)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

}  // namespace eng
