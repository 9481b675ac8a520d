#pragma once
// Small sound files written by tests: PCM WAV of a chosen length, and the
// header pages of an Ogg Vorbis stream (enough for its length).

#include <cstdint>
#include <filesystem>
#include <string>

namespace test {

std::string WavBytes(double seconds, uint32_t rate = 8000);
std::string OggBytes(uint64_t samples, uint32_t rate);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace test
