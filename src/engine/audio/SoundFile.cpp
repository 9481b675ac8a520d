/*
 * Works out how long a sound plays from a few header fields. Length loads the whole file and picks
 * a reader by extension; both readers take plain bytes and can be called on their own. Each checks
 * the signature first, then divides an amount of sound by a rate, and a failure comes back as
 * nullopt with the reason in `error`.
 */
#include "engine/audio/SoundFile.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace eng {
namespace {
// Assembles little-endian bytes, whatever the host order or alignment. The uint8_t cast keeps
// bytes above 127 from sign-extending. The caller must have checked that four bytes exist at `at`.
uint32_t U32(std::string_view b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint64_t U64(std::string_view b, size_t at) { return uint64_t(U32(b, at)) | uint64_t(U32(b, at + 4)) << 32; }
}  // namespace

std::optional<double> SoundFile::WavLength(std::string_view b, std::string& error) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
    error = "not a RIFF WAVE file";
    return std::nullopt;
  }
  uint32_t bytesPerSecond = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string_view id = b.substr(at, 4);
    uint64_t size = U32(b, at + 4);
    if (id == "fmt " && size >= 16 && at + 8 + 16 <= b.size()) bytesPerSecond = U32(b, at + 8 + 8);
    // The format chunk has to come before the data: 352800 bytes at 176400 bytes per second give 2
    // seconds.
    if (id == "data") {
      if (bytesPerSecond == 0) break;
      // A truncated file plays what it holds.
      uint64_t held = std::min<uint64_t>(size, b.size() - (at + 8));
      return double(held) / bytesPerSecond;
    }
    at += 8 + size + (size & 1);  // chunks are padded to even sizes
  }
  error = "no format or data chunk";
  return std::nullopt;
}

std::optional<double> SoundFile::OggLength(std::string_view b, std::string& error) {
  // First page: the Vorbis identification header gives the sample rate.
  if (b.size() < 28 || b.substr(0, 4) != "OggS") {
    error = "not an Ogg file";
    return std::nullopt;
  }
  // The packet follows 27 header bytes and a segment table whose length is in byte 26. With one
  // segment it starts at 28 and the rate is read at 40.
  size_t packet = 27 + uint8_t(b[26]);
  if (packet + 16 > b.size() || b[packet] != 1 || b.substr(packet + 1, 6) != "vorbis") {
    error = "not an Ogg Vorbis stream";
    return std::nullopt;
  }
  uint32_t rate = U32(b, packet + 12);
  if (rate == 0) {
    error = "sample rate 0";
    return std::nullopt;
  }
  // Last page: its granule position counts the samples of the stream.
  for (size_t at = b.rfind("OggS"); at != std::string_view::npos && at > 0; at = b.rfind("OggS", at - 1)) {
    if (at + 14 > b.size()) continue;
    uint64_t granule = U64(b, at + 6);
    // All ones means that no packet ends on this page, so the search moves on to an earlier one.
    if (granule != ~uint64_t(0)) return double(granule) / rate;
  }
  error = "no page with a sample position";
  return std::nullopt;
}

std::optional<double> SoundFile::Length(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the file";
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  std::string bytes = s.str();
  if (file.extension() == ".ogg") return OggLength(bytes, error);
  return WavLength(bytes, error);
}

}  // namespace eng
