#pragma once
// A sound by resource path ("Game/Sound/Effect/3"): the .ogg or the .wav file of
// that name, its length from the file's header, and its decoded samples once
// an audio device is open. Clips are shared; a path is looked up once.

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng {

class AudioClip {
 public:
  // nullptr (and one log line per path) when no readable file exists.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // Forgets every loaded clip (the device closes, tests).
  static void ClearCache();

  AudioClip(std::string path, std::filesystem::path file, double length);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& path() const { return path_; }
  double length() const { return length_; }  // seconds
  // Decoded on first use; nullptr without a device or when the decoder fails.
  Mix_Chunk* chunk();
  void ReleaseChunk();

 private:
  std::string path_;
  std::filesystem::path file_;
  double length_;
  Mix_Chunk* chunk_ = nullptr;
  bool decodeFailed_ = false;
};

}  // namespace eng
