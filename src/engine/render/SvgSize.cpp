/*
 * Finds an SVG's size by scanning its root tag as plain text, without a full XML parse. The
 * attributes go into a map, width and height are converted to pixels, and a side that gives no
 * positive absolute length falls back to the viewBox. Read fails with a reason when the tag is
 * unreadable or a side remains unknown.
 */
#include "engine/render/SvgSize.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace eng {
namespace {

constexpr float kDpi = 96;

bool Space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The attributes of the first <svg ...> tag; false when there is none.
bool RootAttributes(std::string_view svg, std::map<std::string, std::string, std::less<>>& out) {
  size_t at = 0;
  while ((at = svg.find("<svg", at)) != std::string_view::npos) {
    at += 4;
    // The character after "<svg" must end the name, so a longer tag name that merely starts this
    // way is passed over.
    if (at < svg.size() && (Space(svg[at]) || svg[at] == '>' || svg[at] == '/')) break;
  }
  if (at == std::string_view::npos) return false;
  while (at < svg.size()) {
    while (at < svg.size() && Space(svg[at])) ++at;
    if (at >= svg.size()) return false;
    if (svg[at] == '>' || svg[at] == '/') return true;
    size_t name = at;
    while (at < svg.size() && !Space(svg[at]) && svg[at] != '=' && svg[at] != '>') ++at;
    std::string key(svg.substr(name, at - name));
    while (at < svg.size() && Space(svg[at])) ++at;
    // An attribute without a value makes the whole tag unreadable.
    if (at >= svg.size() || svg[at] != '=') return false;
    ++at;
    while (at < svg.size() && Space(svg[at])) ++at;
    if (at >= svg.size() || (svg[at] != '"' && svg[at] != '\'')) return false;
    // The value runs to the same kind of quote that opened it, so it may contain the other kind.
    size_t end = svg.find(svg[at], at + 1);
    if (end == std::string_view::npos) return false;
    // When an attribute is repeated, emplace keeps the first value.
    out.emplace(std::move(key), std::string(svg.substr(at + 1, end - at - 1)));
    at = end + 1;
  }
  return false;
}

// A length in absolute units as pixels; nullopt for relative units (%, em, ex)
// and anything unreadable, which the rasteriser replaces by the viewBox.
std::optional<float> AbsoluteLength(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  float v = std::strtof(begin, &end);
  // Nothing numeric at the start, as in "auto".
  if (end == begin) return std::nullopt;
  std::string unit(end);
  while (!unit.empty() && Space(unit.back())) unit.pop_back();
  // Pixels per unit at 96 dpi: "72pt" and "1in" both come to 96. The lookup is case-sensitive, and
  // "%" or "em" finds no entry.
  static const std::map<std::string, float> kPerUnit = {
      {"", 1},     {"px", 1}, {"pt", kDpi / 72}, {"pc", kDpi / 6}, {"mm", kDpi / 25.4f}, {"cm", kDpi / 2.54f},
      {"in", kDpi}};
  auto it = kPerUnit.find(unit);
  if (it == kPerUnit.end()) return std::nullopt;
  return v * it->second;
}

// The width and height of "min-x min-y width height".
bool ViewBox(const std::string& text, float& w, float& h) {
  std::string s = text;
  // Commas may separate the numbers, but strtof skips only white space.
  for (char& c : s)
    if (c == ',') c = ' ';
  const char* p = s.c_str();
  float v[4];
  // All four numbers must be present, though the first two are not used.
  for (float& x : v) {
    char* end = nullptr;
    x = std::strtof(p, &end);
    if (end == p) return false;
    p = end;
  }
  w = v[2];
  h = v[3];
  return true;
}

}  // namespace

std::optional<SvgSize> SvgSize::Read(std::string_view svg, std::string& why) {
  std::map<std::string, std::string, std::less<>> attrs;
  if (!RootAttributes(svg, attrs)) {
    why = "no readable <svg> element";
    return std::nullopt;
  }
  auto length = [&](const char* name) {
    auto it = attrs.find(name);
    std::optional<float> v = it == attrs.end() ? std::nullopt : AbsoluteLength(it->second);
    return v && *v > 0 ? v : std::nullopt;  // the rasteriser takes a zero length from the viewBox too
  };
  std::optional<float> w = length("width"), h = length("height");
  float vw = 0, vh = 0;
  auto box = attrs.find("viewBox");
  if (box != attrs.end() && ViewBox(box->second, vw, vh)) {
    // Each side falls back on its own, with no regard to proportions: width 200 with viewBox "0 0
    // 100 50" and no height gives 200 by 50.
    if (!w) w = vw;
    if (!h) h = vh;
  }
  if (!w || !h) {
    why = "no size (width and height, or a viewBox)";
    return std::nullopt;
  }
  return SvgSize{*w, *h};
}

}  // namespace eng
