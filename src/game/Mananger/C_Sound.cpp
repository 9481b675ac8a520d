/*
 * Routes each sound request to its audio source after checking the matching settings switch. Play
 * requests meet in PlayOn, which looks the clip up, starts it and traces it, while stops go
 * through Silence. UpdateChange copies the SDK settings into m_music, m_sound and m_launge, and
 * the play methods read those copies, so f_Init refreshes them first.
 */
#include "game/Mananger/C_Sound.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"
#include "game/Mananger/TambroCalls.h"

namespace {
constexpr int kRussian = 30;
constexpr int kUkrainian = 38;
}  // namespace

void C_Sound::Trace(const char* ch, const char* op, int id, int bank) {
  eng::EventTrace::Fields f = {{"ch", ch}, {"op", op}};
  // Negative means not given, so the field is left out of the event.
  if (id >= 0) f["id"] = id;
  if (bank >= 0) f["bank"] = bank;
  eng::EventTrace::Emit("sound", f);
}

std::shared_ptr<eng::AudioClip> C_Sound::ClipAt(const Clips& clips, int id, const char* list) {
  // Indexes come from callers and clips from scene data, so both the range and an empty slot are
  // checked.
  if (id >= 0 && id < static_cast<int>(clips.size()) && clips[id]) return clips[id];
  ReportOnce(std::string("sound: no clip ") + std::to_string(id) + " in " + list);
  return nullptr;
}

void C_Sound::ReportOnce(const std::string& fault) {
  // The set's insert succeeds just the first time for a given text, which keeps repeats out of the
  // log.
  if (m_reported.insert(fault).second) eng::Log::Error(fault);
}

void C_Sound::PlayOn(eng::AudioSource* source, const char* ch, const Clips& clips, int id, int bank) {
  auto clip = ClipAt(clips, id, ch);
  if (!source || !clip) return;
  source->setClip(clip);
  source->Play();
  Trace(ch, "play", id, bank);
}

void C_Sound::Silence(eng::AudioSource* source) {
  if (!source) return;
  source->Stop();
  // Clearing the clip matters: SetPauseOff takes a source without one as having nothing to resume.
  source->setClip(nullptr);
}

void C_Sound::f_Init() {
  Register(this);
  UpdateChange();
  f_StopSound();
}

void C_Sound::UpdateChange() {
  m_music = TambroCalls::GetMusic();
  m_sound = TambroCalls::GetSound();
  int l = TambroCalls::GetLanguage();
  // Code 30 selects bank 1 and 38 bank 2; any other, such as 10, selects bank 0.
  m_launge = l == kRussian ? 1 : l == kUkrainian ? 2 : 0;
}

void C_Sound::SetPauseOn() {
  if (!ma_bg) return;
  ma_bg->Pause();
  Trace("music", "pause", m_bgId);
}

void C_Sound::SetPauseOff() {
  if (!m_music || !ma_bg) return;
  // After f_StopSound there is no piece to continue, so piece 0 starts instead.
  if (!ma_bg->clip()) return PlayOn(ma_bg, "music", ma_bgClip, m_bgId = 0);
  // A paused piece goes on where it stopped.
  if (ma_bg->isPaused())
    ma_bg->UnPause();
  else
    ma_bg->Play();
  Trace("music", "play", m_bgId);
}

void C_Sound::f_SetBG(int _idBG) {
  if (!m_music) return;
  m_bgId = _idBG;
  PlayOn(ma_bg, "music", ma_bgClip, _idBG);
}

void C_Sound::f_Other(int _idClik) {
  if (!m_sound) return;
  for (eng::AudioSource* channel : ma_other) {
    // The first idle channel takes the effect; when all are busy it is dropped, so no running
    // effect is cut off.
    if (!channel || channel->isPlaying()) continue;
    return PlayOn(channel, "other", ma_otherClip, _idClik);
  }
  Trace("other", "drop", _idClik);
}

void C_Sound::f_Loop(int _idLoop, bool _work) {
  if (!m_sound || !ma_loop) return;
  if (!_work) {
    Silence(ma_loop);
    return Trace("loop", "stop", _idLoop);
  }
  // Callers may repeat the request while the work goes on without restarting the sound. Another
  // loop has to wait until this one is stopped.
  if (ma_loop->isPlaying()) return;
  PlayOn(ma_loop, "loop", ma_loopClip, _idLoop);
}

void C_Sound::f_SetVoice(int _id) {
  if (_id < 0 || !m_sound) return;
  if (m_launge >= static_cast<int>(s_voice.size())) {
    ReportOnce("sound: no voice bank " + std::to_string(m_launge));
    return;
  }
  // There is one voice source, so a new line takes the place of the one being spoken.
  PlayOn(ma_voice, "voice", s_voice[m_launge].ma_voiceClip, _id, m_launge);
}

void C_Sound::f_StopSound() {
  Silence(ma_bg);
  Silence(ma_loop);
  Silence(ma_voice);
  for (eng::AudioSource* channel : ma_other) Silence(channel);
  m_bgId = -1;
  Trace("music", "stop");
  Trace("loop", "stop");
  Trace("voice", "stop");
  Trace("other", "stop");
}
