// The sound controller's channels and its clip lists from the generated clip table.

#include "app/GameScene/Build.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/Mananger/C_Sound.h"

namespace scene {
namespace {

// Far beyond what the scene needs; each is a channel object, each index a slot of a list.
constexpr int kMaxEffectChannels = 64;
// The highest index accepted is 1023. The limit matters because Put grows a list up to the index,
// so one huge number in the table would allocate that many slots.
constexpr int kMaxClips = 1024;

eng::AudioSource* Channel(eng::GameObject* parent, const std::string& name, bool loop) {
  auto* source = eng::GameObject::Create(name, parent)->AddComponent<eng::AudioSource>();
  source->loop = loop;
  return source;
}

void Put(C_Sound::Clips& list, int index, const std::string& path) {
  // Callers pass -1 for a clip without an integer index, so such a clip is dropped without a
  // message.
  if (index < 0) return;
  if (index >= kMaxClips) {
    eng::Log::Error(
        eng::Log::Cat("scene: clip ", path, " has index ", index, ", beyond ", kMaxClips - 1, "; left out"));
    return;
  }
  // Index 5 on an empty list makes it 6 long, with slots 0 to 4 left at their default. Clips may
  // therefore come in any order; when two share an index, the later one stays.
  if (static_cast<size_t>(index) >= list.size()) list.resize(index + 1);
  list[index] = eng::AudioClip::Load(path);
}

}  // namespace

C_Sound* BuildSound(eng::GameObject* parent, const Json& game) {
  const Json& data = game.value("sound", Json::object());
  eng::GameObject* go = eng::GameObject::Create("Sound", parent);
  auto* sound = go->AddComponent<C_Sound>();
  sound->ma_bg = Channel(go, "Music", true);
  sound->ma_loop = Channel(go, "Loop", true);
  sound->ma_voice = Channel(go, "Voice", false);
  int effects = Count(data, "effectChannels", 6, kMaxEffectChannels);
  for (int i = 0; i < effects; ++i) sound->ma_other.push_back(Channel(go, "Effect" + std::to_string(i), false));

  std::vector<std::string> banks;
  for (const Json& b : Array(data, "banks"))
    if (b.is_string()) banks.push_back(b.get<std::string>());
  // Sized once up front, so that banks[i] and s_voice[i] mean the same language in the clip loop
  // below.
  sound->s_voice.resize(banks.size());
  for (size_t i = 0; i < banks.size(); ++i) sound->s_voice[i].ms_launge = banks[i];

  Json table = Load(Str(data, "clips", "Game/Sound/clips"));
  for (const Json& clip : Array(table, "clips")) {
    std::string kind = Str(clip, "kind"), path = Str(clip, "path");
    int index = Int(clip, "index", -1);
    if (kind == "music")
      Put(sound->ma_bgClip, index, path);
    else if (kind == "effect")
      Put(sound->ma_otherClip, index, path);
    else if (kind == "loop")
      Put(sound->ma_loopClip, index, path);
    else if (kind == "voice") {
      // A voice clip goes into each bank whose name equals its language. When no bank matches, the
      // clip is left out without a message, so a table may hold more languages than the scene
      // uses.
      std::string language = Str(clip, "language");
      for (size_t b = 0; b < banks.size(); ++b)
        if (banks[b] == language) Put(sound->s_voice[b].ma_voiceClip, index, path);
    } else {
      eng::Log::Error("scene: clip " + path + " has an unknown kind \"" + kind + "\"");
    }
  }
  return sound;
}

}  // namespace scene
