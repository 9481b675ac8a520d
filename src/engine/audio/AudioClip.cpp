/*
 * Finds sounds by resource path, keeps them in a shared cache and decodes samples only when they
 * are first needed. Load fills the cache through Open, which reads just the length; chunk()
 * decodes later, once the device is open.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {
namespace {
// Missing paths stay in the map as null, so they are reported once.
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>> cache;
  return cache;
}

std::shared_ptr<AudioClip> Open(const std::string& path) {
  auto file = Resources::Find(path, {".ogg", ".wav"});
  if (!file) return nullptr;  // Resources has said so
  std::string error;
  auto length = SoundFile::Length(*file, error);
  if (!length) {
    Log::Error("sound " + file->string() + " cannot be used: " + error);
    return nullptr;
  }
  return std::make_shared<AudioClip>(path, *file, *length);
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  auto it = Cache().find(path);
  if (it != Cache().end()) return it->second;
  return Cache()[path] = Open(path);
}

void AudioClip::ClearCache() {
  // Sources may still hold these clips after the cache lets go, so their samples are released
  // explicitly.
  for (auto& [path, clip] : Cache())
    if (clip) clip->ReleaseChunk();
  Cache().clear();
}

AudioClip::AudioClip(std::string path, std::filesystem::path file, double length)
    : path_(std::move(path)), file_(std::move(file)), length_(length) {}

AudioClip::~AudioClip() { ReleaseChunk(); }

Mix_Chunk* AudioClip::chunk() {
  // A closed device returns null without setting decodeFailed_, so a later call can still succeed.
  // A failed decode is final for this clip.
  if (chunk_ || decodeFailed_ || !AudioDevice::open()) return chunk_;
  chunk_ = Mix_LoadWAV(file_.string().c_str());
  if (!chunk_) {
    decodeFailed_ = true;
    Log::Error("cannot decode " + file_.string() + ": " + Mix_GetError());
  }
  return chunk_;
}

void AudioClip::ReleaseChunk() {
  if (!chunk_) return;
  // HaltChunk also clears the channels' owners, so their sources stop counting as playing.
  if (AudioDevice::open()) AudioDevice::HaltChunk(chunk_);
  Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

}  // namespace eng
