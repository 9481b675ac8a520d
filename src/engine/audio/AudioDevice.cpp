#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
std::vector<const AudioSource*>& Owners() {
  static std::vector<const AudioSource*> owners;
  return owners;
}
// Channels paused by Suspend, not by their source.
std::vector<bool>& Suspended() {
  static std::vector<bool> suspended;
  return suspended;
}
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

bool AudioDevice::Open() {
  if (s_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("no sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Owners().assign(size_t(Mix_AllocateChannels(32)), nullptr);
  Suspended().assign(Owners().size(), false);
  s_open = true;
  return true;
}

void AudioDevice::Close() {
  if (!s_open) return;
  Mix_HaltChannel(-1);
  AudioClip::ClearCache();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Owners().clear();
  Suspended().clear();
  s_open = false;
}

bool AudioDevice::Owns(const AudioSource* source, int channel) {
  return s_open && channel >= 0 && size_t(channel) < Owners().size() && Owners()[size_t(channel)] == source;
}

int AudioDevice::Play(AudioSource* source, Mix_Chunk* chunk, bool loop, float volume) {
  if (!s_open || !chunk) return -1;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: twice as many.
    Owners().resize(size_t(Mix_AllocateChannels(int(Owners().size()) * 2)), nullptr);
    Suspended().resize(Owners().size(), false);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0) {
    Log::Warning(std::string("cannot play a sound: ") + Mix_GetError());
    return -1;
  }
  Mix_Volume(channel, MixVolume(volume));
  Owners()[size_t(channel)] = source;
  return channel;
}

bool AudioDevice::IsPlaying(const AudioSource* source, int channel) {
  return Owns(source, channel) && Mix_Playing(channel) &&
         (!Mix_Paused(channel) || Suspended()[size_t(channel)]);
}

void AudioDevice::Halt(const AudioSource* source, int channel) {
  if (!Owns(source, channel)) return;
  Mix_HaltChannel(channel);
  Owners()[size_t(channel)] = nullptr;
}

void AudioDevice::Pause(const AudioSource* source, int channel, bool paused) {
  if (!Owns(source, channel)) return;
  Suspended()[size_t(channel)] = false;  // the source decides now
  if (paused)
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
}

void AudioDevice::SetVolume(const AudioSource* source, int channel, float volume) {
  if (Owns(source, channel)) Mix_Volume(channel, MixVolume(volume));
}

void AudioDevice::HaltChunk(Mix_Chunk* chunk) {
  for (size_t ch = 0; ch < Owners().size(); ++ch)
    if (Mix_GetChunk(int(ch)) == chunk) {
      Mix_HaltChannel(int(ch));
      Owners()[ch] = nullptr;
    }
}

void AudioDevice::Suspend(bool suspended) {
  if (!s_open) return;
  for (size_t ch = 0; ch < Owners().size(); ++ch) {
    int c = int(ch);
    if (suspended && Mix_Playing(c) && !Mix_Paused(c)) {
      Mix_Pause(c);
      Suspended()[ch] = true;
    } else if (!suspended && Suspended()[ch]) {
      Mix_Resume(c);
      Suspended()[ch] = false;
    }
  }
}

}  // namespace eng
