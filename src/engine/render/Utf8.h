#pragma once
// UTF-8 to code points and back; a broken sequence becomes U+FFFD.

#include <string>

namespace eng {

std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);

}  // namespace eng
