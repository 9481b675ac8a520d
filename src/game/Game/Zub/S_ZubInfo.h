#pragma once
// One patient's teeth layout (scene data): every array is as long as the tooth objects.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/Game/Zub/S_FlipZub.h"

namespace eng {
class Transform;
}
class C_Zub;

struct S_ZubInfo {
  std::string ms_character;  // label for the editor; not read
  eng::Transform* mt_parent = nullptr;
  std::vector<eng::Vec3> m_posZub;
  std::vector<float> m_rotateZub;
  std::vector<eng::SpritePtr> ms_zub;
  std::vector<eng::SpritePtr> ms_helpZub;
  std::vector<S_FlipZub> s_flip;
  int m_zubForma = 0;

  // Places every tooth; returns the patient's mouth anchor.
  eng::Transform* f_UsedCharacter(const std::vector<C_Zub*>& _zub) const;
};
