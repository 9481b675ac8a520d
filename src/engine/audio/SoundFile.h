#pragma once
// What the headers of a sound file say about its length, without decoding it:
// PCM WAV (RIFF) and Ogg Vorbis.

#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

class SoundFile {
 public:
  // Seconds of sound; nullopt (and the reason in `error`) for a file that is not one of both.
  static std::optional<double> Length(const std::filesystem::path& file, std::string& error);
  static std::optional<double> WavLength(std::string_view bytes, std::string& error);
  static std::optional<double> OggLength(std::string_view bytes, std::string& error);
};

}  // namespace eng
