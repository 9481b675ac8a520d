#pragma once
// The sound card through SDL_mixer, opened by a windowed run. Without it every
// source runs on the silent backend: the same state, timed by game time.
// Each playing source holds one mixer channel; a channel taken over by another
// source no longer counts as the first one's.

struct Mix_Chunk;

namespace eng {

class AudioSource;

class AudioDevice {
 public:
  static bool Open();  // false (and a log line) when there is no sound card
  static void Close();
  static bool open() { return s_open; }

  // Starts `chunk` for `source`; the channel, or -1.
  static int Play(AudioSource* source, Mix_Chunk* chunk, bool loop, float volume);
  static bool IsPlaying(const AudioSource* source, int channel);
  static void Halt(const AudioSource* source, int channel);
  static void Pause(const AudioSource* source, int channel, bool paused);
  // Whether the channel is held, by its source or by Suspend.
  static bool IsHeld(int channel);
  static void SetVolume(const AudioSource* source, int channel, float volume);
  // Stops the channels playing `chunk` before it is freed.
  static void HaltChunk(Mix_Chunk* chunk);
  // Silences every playing channel while the application is paused; the sources keep
  // their state (still playing), and resuming goes on where they were.
  static void Suspend(bool suspended);

 private:
  static bool Owns(const AudioSource* source, int channel);
  static inline bool s_open = false;
};

}  // namespace eng
