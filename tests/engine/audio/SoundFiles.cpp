/*
 * Builds small sound files in memory for tests and writes them to disk. Put appends each
 * multi-byte number lowest byte first, as both formats store them. WavBytes follows its header
 * with silence, while OggBytes wraps an identification packet and filler in pages whose granule
 * positions carry the length.
 */
#include "engine/audio/SoundFiles.h"

#include <fstream>

namespace test {
namespace {
void Put(std::string& s, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xff);
}
std::string OggPage(uint64_t granule, const std::string& packet) {
  std::string p = "OggS";
  p += char(0);  // version
  p += char(0);  // flags
  Put(p, granule, 8);
  Put(p, 1, 4);  // serial
  Put(p, 0, 4);  // sequence
  Put(p, 0, 4);  // checksum (not checked by the reader)
  p += char(1);  // one segment
  // The segment's length is a single byte and 255 would mean that the packet continues, so packets
  // must stay shorter than that.
  p += char(packet.size());
  return p + packet;
}
}  // namespace

std::string WavBytes(double seconds, uint32_t rate) {
  uint32_t data = uint32_t(seconds * rate) * 2;  // mono, 16-bit
  std::string s = "RIFF";
  // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the data.
  Put(s, 36 + data, 4);
  s += "WAVEfmt ";
  Put(s, 16, 4);
  Put(s, 1, 2);  // PCM
  Put(s, 1, 2);  // channels
  Put(s, rate, 4);
  Put(s, rate * 2, 4);
  Put(s, 2, 2);
  Put(s, 16, 2);
  s += "data";
  Put(s, data, 4);
  s.append(data, '\0');
  return s;
}

std::string OggBytes(uint64_t samples, uint32_t rate) {
  std::string id;
  id += char(1);
  id += "vorbis";
  Put(id, 0, 4);  // version
  id += char(2);  // channels
  Put(id, rate, 4);
  id.append(12, char(0));  // bit rates
  id += char(0xb8);
  id += char(1);
  return OggPage(0, id) + OggPage(samples / 2, "audio") + OggPage(samples, "audio");
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace test
