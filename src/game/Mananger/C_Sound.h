#pragma once
// Everything the game sounds: one music channel, a pool of effect channels,
// one looping work sound and the assistant's voice in the SDK's language.
// Callers address clips by index (the index tables are the contract with the
// scene's clip lists). Music and sound switches come from the SDK settings.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/Mananger/S_VoiceSound.h"
#include "game/Other/Singleton.h"
#include "sdk/ITambroAudioController.h"

namespace eng {
class AudioSource;
}

class C_Sound : public eng::Component, public ITambroAudioController, public Singleton<C_Sound> {
 public:
  using Clips = std::vector<std::shared_ptr<eng::AudioClip>>;

  void f_Init();
  void UpdateChange() override;
  void SetPauseOn() override;
  void SetPauseOff() override;
  void f_SetBG(int _idBG);
  void f_Other(int _idClik);
  void f_Loop(int _idLoop, bool _work);
  void f_SetVoice(int _id);
  void f_StopSound();

  // The same through the singleton, for callers that may run without a sound controller.
  static void Other(int id) {
    if (_get) _get->f_Other(id);
  }
  static void Loop(int id, bool work) {
    if (_get) _get->f_Loop(id, work);
  }
  static void Voice(int id) {
    if (_get) _get->f_SetVoice(id);
  }
  static void PauseMusic() {
    if (_get) _get->SetPauseOn();
  }

  eng::AudioSource* ma_bg = nullptr;
  Clips ma_bgClip;
  std::vector<eng::AudioSource*> ma_other;
  Clips ma_otherClip;
  eng::AudioSource* ma_loop = nullptr;
  Clips ma_loopClip;
  eng::AudioSource* ma_voice = nullptr;
  std::vector<S_VoiceSound> s_voice;
  bool m_sound = true;
  bool m_music = true;
  int m_launge = 0;

 private:
  std::shared_ptr<eng::AudioClip> ClipAt(const Clips& clips, int id, const char* list);
  // A gap in the scene's clip lists is said once, not at every play.
  void ReportOnce(const std::string& fault);
  void PlayOn(eng::AudioSource* source, const char* ch, const Clips& clips, int id, int bank = -1);
  static void Trace(const char* ch, const char* op, int id = -1, int bank = -1);
  static void Silence(eng::AudioSource* source);
  int m_bgId = -1;
  std::set<std::string> m_reported;
};
