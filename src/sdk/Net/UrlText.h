#pragma once
// Pieces of request addresses. Names and values put into an address are
// percent-encoded, and joining never doubles a "/" (a base address written with
// a trailing "/" is a common configuration slip).

#include <string>
#include <string_view>

class UrlText {
 public:
  // Every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~) as %XX.
  static std::string Encode(std::string_view text);
  // A link or path as written, with what may not stand in one (spaces, quotes, bytes
  // above 127) as %XX; its delimiters (/ ? & = # :) and existing %XX stay.
  static std::string EncodeLink(std::string_view link);
  // `base` without its trailing "/"s, then `path` with exactly one "/" before it.
  static std::string Join(std::string_view base, std::string_view path);
  // "?id=" + account + "&token=" + token, both encoded.
  static std::string AuthQuery(std::string_view accountId, std::string_view token);
};
