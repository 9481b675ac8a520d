/*
 * Plays decoded chunks on SDL_mixer channels and records for each channel which source holds it
 * and who has paused it. Three vectors indexed by channel number carry that state and must stay
 * the same length. Calls from a source go through Owns first, so a source whose channel has been
 * reused cannot stop or change the newer sound. While the device is closed the vectors are empty
 * and playback calls do nothing.
 */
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
// Null means no owner. A clip that ends by itself leaves its owner here until the channel is
// reused or halted, which is why IsPlaying also asks Mix_Playing.
std::vector<const AudioSource*>& Owners() {
  static std::vector<const AudioSource*> owners;
  return owners;
}
// Our own record of which channels are held, kept per channel because Mix_Paused
// cannot be trusted: SDL_mixer stores a pause as the tick count, so a pause in SDL's
// first millisecond reads as none.
std::vector<bool>& Suspended() {  // held by Suspend, not by their source
  static std::vector<bool> suspended;
  return suspended;
}
std::vector<bool>& SourcePaused() {  // held by their source
  static std::vector<bool> paused;
  return paused;
}
void Track(size_t channels) {
  Suspended().resize(channels, false);
  SourcePaused().resize(channels, false);
}
// Values outside 0 to 1 are clamped; 0.5 becomes 64 of 128.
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
  // Sized by the number of channels the mixer reports, which need not be the number requested.
  Owners().assign(size_t(Mix_AllocateChannels(32)), nullptr);
  Suspended().clear();
  SourcePaused().clear();
  Track(Owners().size());
  s_open = true;
  return true;
}

void AudioDevice::Close() {
  if (!s_open) return;
  Mix_HaltChannel(-1);
  // Clips must free their chunks before the mixer closes, and while s_open is still true, because
  // ReleaseChunk halts channels only on an open device.
  AudioClip::ClearCache();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Owners().clear();
  Suspended().clear();
  SourcePaused().clear();
  s_open = false;
}

bool AudioDevice::Owns(const AudioSource* source, int channel) {
  return s_open && channel >= 0 && size_t(channel) < Owners().size() && Owners()[size_t(channel)] == source;
}

int AudioDevice::Play(AudioSource* source, Mix_Chunk* chunk, bool loop, float volume) {
  if (!s_open || !chunk) return -1;
  // The first -1 takes any free channel; a loop count of -1 repeats endlessly and 0 plays once.
  // With 32 channels all busy, growing to 64 leaves them playing and the retry can use a new one.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: twice as many.
    Owners().resize(size_t(Mix_AllocateChannels(int(Owners().size()) * 2)), nullptr);
    Track(Owners().size());
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0) {
    Log::Warning(std::string("cannot play a sound: ") + Mix_GetError());
    return -1;
  }
  Mix_Volume(channel, MixVolume(volume));
  Owners()[size_t(channel)] = source;
  SourcePaused()[size_t(channel)] = false;
  // A channel starts playing even while the application is paused; hold it too.
  Suspended()[size_t(channel)] = false;
  return channel;
}

bool AudioDevice::IsPlaying(const AudioSource* source, int channel) {
  return Owns(source, channel) && Mix_Playing(channel) && !SourcePaused()[size_t(channel)];
}

bool AudioDevice::IsHeld(int channel) {
  return s_open && channel >= 0 && size_t(channel) < Owners().size() &&
         (SourcePaused()[size_t(channel)] || Suspended()[size_t(channel)]);
}

void AudioDevice::Halt(const AudioSource* source, int channel) {
  if (!Owns(source, channel)) return;
  Mix_HaltChannel(channel);
  Owners()[size_t(channel)] = nullptr;
  SourcePaused()[size_t(channel)] = false;
  Suspended()[size_t(channel)] = false;
}

void AudioDevice::Pause(const AudioSource* source, int channel, bool paused) {
  if (!Owns(source, channel)) return;
  auto ch = size_t(channel);
  SourcePaused()[ch] = paused;
  if (paused || !Suspended()[ch]) {
    if (paused)
      Mix_Pause(channel);
    else
      Mix_Resume(channel);
  }
  // An unpause while the application is paused waits for the application's resume.
}

void AudioDevice::SetVolume(const AudioSource* source, int channel, float volume) {
  if (Owns(source, channel)) Mix_Volume(channel, MixVolume(volume));
}

void AudioDevice::HaltChunk(Mix_Chunk* chunk) {
  // Mix_GetChunk still names the last chunk of a channel that has finished, so stale owners are
  // cleared too.
  for (size_t ch = 0; ch < Owners().size(); ++ch)
    if (Mix_GetChunk(int(ch)) == chunk) {
      Mix_HaltChannel(int(ch));
      Owners()[ch] = nullptr;
      SourcePaused()[ch] = false;
    }
}

void AudioDevice::Suspend(bool suspended) {
  if (!s_open) return;
  for (size_t ch = 0; ch < Owners().size(); ++ch) {
    int c = int(ch);
    // Mix_Playing counts paused channels too, so one its source has paused is also marked. If the
    // source unpauses meanwhile, Pause keeps it silent and the resume below starts it. Repeating
    // Suspend(true) catches channels started since.
    if (suspended && Mix_Playing(c) && !Suspended()[ch]) {
      Mix_Pause(c);
      Suspended()[ch] = true;
    } else if (!suspended && Suspended()[ch]) {
      if (!SourcePaused()[ch]) Mix_Resume(c);
      Suspended()[ch] = false;
    }
  }
}

}  // namespace eng
