/*
 * Poses the treatment figure by height and uniform scale taken from c_pos, and steers its pupils.
 */
#include "game/Character/C_CharacterGame.h"

#include "engine/core/Transform.h"
#include "game/Character/C_Eyes.h"

void C_CharacterGame::f_Init() {
  // The figure is hidden with its mouth closed and its pupils centred, so the next showing starts
  // from there.
  f_SetWork(false);
  f_WorkEyse(nullptr);
  A_Animation::f_Init();
}

void C_CharacterGame::f_SetWork(bool _work) {
  const S_CharacterPos& r = c_pos[_work ? 1 : 0];
  eng::Transform& t = transform();
  eng::Vec3 p = t.localPosition();
  // Only the height changes; x and z stay as they were.
  t.setLocalPosition({p.x, r.m_posY, p.z});
  t.setLocalScale({r.m_scale, r.m_scale, 1.0f});
}

void C_CharacterGame::f_WorkEyse(const eng::Transform* _target) {
  for (C_Eyes* eye : c_eyes) {
    if (!eye) continue;
    if (_target)
      eye->f_Work(*_target);
    else
      eye->f_Init();
  }
}
