#pragma once
// Which way a language reads, judged by a text of it: a screen laid out for
// it is mirrored when its texts read from right to left.

#include <string>

class TextDirection {
 public:
  // The text's first character belongs to a right-to-left script (Arabic, Hebrew).
  static bool RightToLeft(const std::string& text);
};
