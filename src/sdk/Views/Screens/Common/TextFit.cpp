#include "sdk/Views/Screens/Common/TextFit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Text.h"
#include "sdk/Views/TambroViews.h"

namespace {
// Advances do not scale exactly with the font size (hinting), so step down until it fits.
void ShrinkBy(eng::Text& a, eng::Text* b, float width) {
  auto total = [&a, b] { return TambroViews::WidthOf(a) + (b ? TambroViews::WidthOf(*b) : 0.0f); };
  for (int guard = 0; guard < 8; ++guard) {
    float w = total();
    if (w <= width || a.fontSize <= 1) return;
    float factor = width / w;
    a.fontSize = std::max(1, std::min(a.fontSize - 1, int(std::floor(float(a.fontSize) * factor))));
    if (b) b->fontSize = std::max(1, std::min(b->fontSize - 1, int(std::floor(float(b->fontSize) * factor))));
  }
}

bool Fits(const eng::Text& text, float width, float height) {
  return TambroViews::WidthOf(text) <= width && text.height() <= height;
}

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

// Between any two characters.
std::vector<size_t> CharacterBreaks(const std::string& s) {
  std::vector<size_t> at;
  for (size_t i = 1; i < s.size(); ++i)
    if (!Continuation(s[i])) at.push_back(i);
  return at;
}

// Where a line may break: after each space, or between any two characters when there is none.
std::vector<size_t> Breaks(const std::string& s) {
  std::vector<size_t> at;
  for (size_t i = 1; i < s.size(); ++i)
    if (s[i - 1] == ' ') at.push_back(i);
  return at.empty() ? CharacterBreaks(s) : at;
}

void DropLastCharacter(std::string& s) {
  while (!s.empty() && Continuation(s.back())) s.pop_back();
  if (!s.empty()) s.pop_back();
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

std::string Joined(const std::string& whole, size_t at) {
  return Trimmed(whole.substr(0, at)) + "\n" + Trimmed(whole.substr(at));
}

float WidthOfLine(eng::Text& text, std::string line) {
  text.text = std::move(line);
  return TambroViews::WidthOf(text);
}

// The break whose wider line is the narrowest (the text stays broken there); its width, or 0 without
// one. The first line widens and the second narrows from break to break, so the best is one of the two
// around where they cross, found by halving.
float BreakNarrowest(eng::Text& text, const std::string& whole) {
  std::vector<size_t> breaks = Breaks(whole);
  text.text = whole;
  if (breaks.empty()) return 0;
  auto wider = [&](size_t i, bool* firstWider = nullptr) {
    float first = WidthOfLine(text, Trimmed(whole.substr(0, breaks[i])));
    float second = WidthOfLine(text, Trimmed(whole.substr(breaks[i])));
    if (firstWider) *firstWider = first >= second;
    return std::max(first, second);
  };
  size_t lo = 0, hi = breaks.size() - 1;  // the first break whose first line is the wider, or the last
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    bool firstWider = false;
    wider(mid, &firstWider);
    firstWider ? hi = mid : lo = mid + 1;
  }
  size_t best = lo;
  float width = wider(lo);
  if (lo > 0)
    if (float before = wider(lo - 1); before < width) best = lo - 1, width = before;
  text.text = Joined(whole, breaks[best]);
  return width;
}

bool BreakInTwo(eng::Text& text, const std::string& whole, float width, float height) {
  return BreakNarrowest(text, whole) > 0 && Fits(text, width, height);
}

// Widths and heights scale with the font size but for hinting, so the search starts a size above the
// one that the set size's measures ask for, instead of trying every size down from the set one.
int FirstSizeToTry(eng::Text& text, const std::string& whole, float width, float height) {
  auto size = float(text.fontSize);
  text.text = whole;
  float one = TambroViews::WidthOf(text), asked = one > 0 ? size * width / one : size;
  if (float two = BreakNarrowest(text, whole); two > 0 && text.height() > 0)
    asked = std::max(asked, size * std::min(width / two, height / text.height()));
  return std::min(text.fontSize, int(asked) + 1);
}

// The last break whose first line still fits, or 0.
size_t FullestFirstLine(eng::Text& text, const std::string& whole, const std::vector<size_t>& breaks, float width) {
  size_t first = 0;
  for (size_t at : breaks) {
    text.text = Trimmed(whole.substr(0, at));
    if (TambroViews::WidthOf(text) <= width) first = at;
  }
  return first;
}

// The first line as full as it can be (broken inside a word only when no word fits), the second cut
// to fit with an ellipsis.
void CutWithEllipsis(eng::Text& text, const std::string& whole, float width) {
  static const std::string kEllipsis = "\u2026";
  size_t first = FullestFirstLine(text, whole, Breaks(whole), width);
  if (first == 0) first = FullestFirstLine(text, whole, CharacterBreaks(whole), width);
  std::string head = Trimmed(whole.substr(0, first)), rest = Trimmed(whole.substr(first));
  for (;;) {
    text.text = head + "\n" + rest + kEllipsis;
    if (TambroViews::WidthOf(text) <= width || rest.empty()) return;
    DropLastCharacter(rest);
    rest = Trimmed(rest);
  }
}
}  // namespace

void TextFit::FitTwoLines(eng::Text& text, float width, float height, int minFont) {
  const std::string whole = text.text;
  int set = text.fontSize;
  for (text.fontSize = std::max(FirstSizeToTry(text, whole, width, height), std::min(set, minFont));; --text.fontSize) {
    text.text = whole;
    if (Fits(text, width, height) || BreakInTwo(text, whole, width, height)) return;
    if (text.fontSize <= std::max(1, minFont)) break;
  }
  CutWithEllipsis(text, whole, width);
}

void TextFit::ShrinkToWidth(eng::Text& text, float width) { ShrinkBy(text, nullptr, width); }

void TextFit::ShrinkPairToWidth(eng::Text& a, eng::Text& b, float width) { ShrinkBy(a, &b, width); }
