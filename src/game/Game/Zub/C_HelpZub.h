#pragma once
// The green blinking outline around the tooth whose problem is the current one.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

class C_HelpZub : public eng::Component {
 public:
  void f_Init();
  void f_SetSprite(eng::SpritePtr _sprite, bool _flipX, bool _flipY);
  void f_Help(bool _help);
  // A looping alpha pulse (0 -> 1 -> 0 in a second); nothing starts it today.
  eng::Routine IEHelp();

  eng::SpriteRenderer* ms_sr = nullptr;
  eng::Animator* ma_anim = nullptr;
};
