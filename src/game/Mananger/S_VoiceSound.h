#pragma once
// One bank of voice lines (scene data): bank 0 the default, 1 Russian, 2 Ukrainian.

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
}

struct S_VoiceSound {
  std::string ms_launge;  // label for the editor; not read
  std::vector<std::shared_ptr<eng::AudioClip>> ma_voiceClip;
};
