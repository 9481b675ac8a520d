#pragma once
// Decompression of a whole gzip stream (RFC 1952) held in memory.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Gzip {
 public:
  // The text of every member of `data`, one after the other; nullopt (and a short reason in
  // `error`) for data that is empty, not gzip, truncated, fails its CRC or length check, has
  // bytes after its last member that do not start a further member, or inflates to more than
  // `cap` bytes. A failure never returns part of the text. Inflating stops as soon as the
  // output passes `cap`, so memory stays about `cap` whatever the data claims.
  static std::optional<std::string> Gunzip(std::string_view data, size_t cap, std::string& error);
};

}  // namespace eng
