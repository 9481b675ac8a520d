/*
 * Judges by the first decoded character alone; an empty text counts as left to right.
 */
#include "sdk/Views/Screens/Common/TextDirection.h"

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

bool TextDirection::RightToLeft(const std::string& text) {
  std::u32string chars = eng::DecodeUtf8(text);
  return !chars.empty() && eng::ShapingOf(chars.front()) == eng::Shaping::RightToLeft;
}
