/*
 * Percent-encodes text byte by byte and joins address pieces; both encoders share one loop and
 * differ only in which bytes they keep.
 */
#include "sdk/Net/UrlText.h"

namespace {
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}
// Keeping '%' leaves "%20" as it is instead of turning it into "%2520".
bool InLink(unsigned char c) {
  static constexpr std::string_view kDelimiters = ":/?#[]@!$&'()*+,;=%";
  return Unreserved(c) || kDelimiters.find(char(c)) != std::string_view::npos;
}

std::string EncodeExcept(std::string_view text, bool (*keep)(unsigned char)) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, because a negative char would make the shift index before the start of kHex.
  for (unsigned char c : text) {
    if (keep(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // A space is 32: the high half gives 2, the low half 0, so "%20".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
}  // namespace

std::string UrlText::Encode(std::string_view text) { return EncodeExcept(text, Unreserved); }

std::string UrlText::EncodeLink(std::string_view link) { return EncodeExcept(link, InLink); }

std::string UrlText::Join(std::string_view base, std::string_view path) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::string out(base);
  // A path empty after trimming adds no slash: "a/" and "/" give "a".
  if (!path.empty()) {
    out += '/';
    out += path;
  }
  return out;
}

std::string UrlText::AuthQuery(std::string_view accountId, std::string_view token) {
  return "?id=" + Encode(accountId) + "&token=" + Encode(token);
}
