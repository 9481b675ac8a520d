/*
 * Keeps a sound's state and position in game time and mirrors them on the audio device when one is
 * open. Play, Pause and UnPause maintain startedAt_ and pausedAt_, from which time() works out the
 * position, with or without a device.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

AudioSource::~AudioSource() { Halt(); }

void AudioSource::Trace(const char* op) const {
  EventTrace::Emit("audio", {{"source", gameObject().name()}, {"clip", clip_ ? clip_->path() : ""}, {"op", op}});
}

void AudioSource::Halt() {
  AudioDevice::Halt(this, channel_);
  channel_ = -1;
  started_ = false;
  paused_ = false;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  Halt();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  AudioDevice::SetVolume(this, channel_, volume_);
}

void AudioSource::Play() {
  // Traced before any check, so the event appears even when there is no clip to play.
  Trace("play");
  Halt();
  if (!clip_) return;
  started_ = true;
  startedAt_ = Time::time();
  if (AudioDevice::open()) channel_ = AudioDevice::Play(this, clip_->chunk(), loop, volume_);
}

void AudioSource::Stop() {
  Trace("stop");
  Halt();
}

void AudioSource::OnDeactivate() {
  // A source that was never started, or is already stopped, leaves no stop event.
  if (started_) Stop();
}

void AudioSource::Pause() {
  Trace("pause");
  if (!isPlaying()) return;
  paused_ = true;
  pausedAt_ = Time::time();
  AudioDevice::Pause(this, channel_, true);
}

void AudioSource::UnPause() {
  Trace("unpause");
  if (!paused_) return;
  paused_ = false;
  // Moves the start forward by the length of the pause: started at 10, paused at 12 and resumed at
  // 15 gives 13, so time() continues from 2.
  startedAt_ += Time::time() - pausedAt_;
  AudioDevice::Pause(this, channel_, false);
}

double AudioSource::time() const {
  if (!started_) return 0;
  double elapsed = (paused_ ? pausedAt_ : Time::time()) - startedAt_;
  // A looping 3 second clip is at 1.5 after 7.5 seconds. The length check avoids fmod by zero,
  // which gives NaN.
  if (loop && clip_->length() > 0) return std::fmod(elapsed, clip_->length());
  return std::min(elapsed, clip_->length());
}

bool AudioSource::isPlaying() const {
  if (!started_ || paused_) return false;
  if (AudioDevice::open()) return AudioDevice::IsPlaying(this, channel_);
  return loop || Time::time() - startedAt_ < clip_->length();
}

}  // namespace eng
