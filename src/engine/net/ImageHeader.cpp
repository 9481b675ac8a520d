/*
 * Finds a picture's size by walking its bytes, checking that they are there before reading them.
 * Read picks the format by the leading signature; Png then looks at fixed offsets, while Jpeg hops
 * from segment to segment until one describes the frame.
 */
#include "engine/net/ImageHeader.h"

#include <cstdint>

namespace eng {
namespace {

// Needs `at + bytes` to lie within `d`. Without the cast to uint8_t, a byte from 0x80 up could
// widen as a negative number and spoil the higher bits.
uint32_t BigEndian(std::string_view d, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | uint8_t(d[at + size_t(i)]);
  return v;
}

std::optional<ImageHeader> Png(std::string_view d, std::string& error) {
  // Signature, then the first chunk, which must be IHDR: length 13, width, height.
  if (d.size() < 24 || d.substr(12, 4) != "IHDR") {
    error = "the PNG header is cut short or has no IHDR first";
    return std::nullopt;
  }
  uint32_t w = BigEndian(d, 16, 4), h = BigEndian(d, 20, 4);
  if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
    error = "the PNG header gives no valid size";
    return std::nullopt;
  }
  return ImageHeader{ImageHeader::Kind::Png, int(w), int(h)};
}

// Start-of-frame markers: C0 to CF except DHT (C4), JPG (C8) and DAC (CC).
bool StartOfFrame(uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageHeader> Jpeg(std::string_view d, std::string& error) {
  size_t at = 2;
  while (at + 1 < d.size()) {
    if (uint8_t(d[at]) != 0xFF) break;
    uint8_t marker = uint8_t(d[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    at += 2;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA || at + 2 > d.size()) break;    // end or scan before a frame
    size_t length = BigEndian(d, at, 2);
    if (length < 2) break;
    if (StartOfFrame(marker)) {
      // Two bytes of length, one of precision, then two each of height and width.
      if (length < 7 || at + 7 > d.size()) break;
      int h = int(BigEndian(d, at + 3, 2)), w = int(BigEndian(d, at + 5, 2));
      if (w == 0 || h == 0) break;
      return ImageHeader{ImageHeader::Kind::Jpeg, w, h};
    }
    // The length counts its own two bytes: with `at` 4 and length 16, the next marker is at 20.
    // Data inside the segment is skipped unread.
    at += length;
  }
  error = "the JPEG header has no readable frame size";
  return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ImageHeader::Read(std::string_view data, std::string& error) {
  if (data.starts_with("\x89PNG\r\n\x1a\n")) return Png(data, error);
  if (data.starts_with("\xFF\xD8")) return Jpeg(data, error);
  error = "neither PNG nor JPEG";
  return std::nullopt;
}

}  // namespace eng
