#pragma once
// A sound channel on a scene object: a clip, a loop flag and a volume, with
// play, stop, pause and unpause. Plays through the audio device when it is
// open; otherwise silently with the same state, a clip ending once its length
// has passed in game time (looping clips play until stopped). While paused it
// is not playing. Deactivating its object stops it. Every play, stop, pause
// and unpause goes into the event trace as
// {"ev":"audio","source":object name,"clip":path,"op":...}.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource final : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A new clip silences the old one.
  void setClip(std::shared_ptr<AudioClip> clip);
  bool loop = false;
  float volume() const { return volume_; }
  void setVolume(float v);

  void Play();  // from the start; without a clip nothing plays
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // The mixer channel while it plays on the device, else -1.
  int channel() const { return channel_; }
  // Seconds into the clip.
  double time() const;
  void OnDeactivate() override;

 private:
  void Trace(const char* op) const;
  void Halt();
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool started_ = false;  // played and neither stopped nor cut off by a new clip
  bool paused_ = false;
  double startedAt_ = 0;  // game time the clip would have begun, pauses left out
  double pausedAt_ = 0;
  int channel_ = -1;
};

}  // namespace eng
