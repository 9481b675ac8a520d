#pragma once
// One tooth object: placed by each patient's layout, highlighted by its hint,
// tinted for a tooth to pull or polish, and put back after a new tooth.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/Game/Zub/S_FlipZub.h"
#include "game/Game/Zub/S_ZubInfoUsed.h"

namespace eng {
class SpriteRenderer;
}
class C_HelpZub;

class C_Zub : public eng::Component {
 public:
  void f_Uzed(eng::Vec3 _pos, float _rotate, eng::SpritePtr _zub, eng::SpritePtr _help, const S_FlipZub& _flip,
              int _idZub, int _idZubForma);
  void f_Help(bool _help);
  void f_SetForceps(bool _problem);
  void f_SetPolishing(bool _problem);
  void f_SetNewZub();

  C_HelpZub* c_help = nullptr;
  eng::Transform* mt_trans = nullptr;
  eng::Transform* mt_parentStart = nullptr;
  eng::SpriteRenderer* ms_sr = nullptr;
  int m_idZub = 0;
  int m_idZubForma = 0;
  S_ZubInfoUsed c_info;

 private:
  eng::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  void SetColor(float r, float g, float b);
};
