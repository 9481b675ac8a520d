/*
 * Places a tooth from layout data, marks it by tint or hint, and can put it back. f_Uzed stores
 * the pose in c_info and f_SetNewZub restores it from there, so f_Uzed has to come first.
 */
#include "game/Game/Zub/C_Zub.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Zub/C_HelpZub.h"

void C_Zub::SetColor(float r, float g, float b) {
  if (ms_sr) ms_sr->color = {r, g, b, 1.0f};
}

void C_Zub::f_Uzed(eng::Vec3 _pos, float _rotate, eng::SpritePtr _zub, eng::SpritePtr _help, const S_FlipZub& _flip,
                   int _idZub, int _idZubForma) {
  eng::Transform& t = Trans();
  // The parent is set first, because the local position and scale below are relative to it.
  if (mt_parentStart) t.SetParent(mt_parentStart, false);
  t.setLocalPosition(_pos);
  t.setEulerAngles({0.0f, 0.0f, _rotate});
  t.setLocalScale({1, 1, 1});
  c_info = S_ZubInfoUsed(_pos, _rotate);
  if (ms_sr) {
    ms_sr->sprite = std::move(_zub);
    ms_sr->flipX = _flip.m_flipX;
    ms_sr->flipY = _flip.m_flipY;
  }
  // Clears a tint left by f_SetForceps or f_SetPolishing.
  SetColor(1, 1, 1);
  if (c_help) c_help->f_SetSprite(std::move(_help), _flip.m_flipXHelp, _flip.m_flipYHelp);
  m_idZub = _idZub;
  m_idZubForma = _idZubForma;
  f_Help(false);
}

void C_Zub::f_Help(bool _help) {
  eng::Vec3 p = Trans().localPosition();
  // z is set, not shifted: a tooth laid out at z 0.5 stands at 0 once the hint is off.
  Trans().setLocalPosition({p.x, p.y, _help ? -1.0f : 0.0f});
  if (c_help) c_help->f_Help(_help);
}

void C_Zub::f_SetForceps(bool _problem) {
  if (_problem)
    SetColor(0.7f, 0.7f, 0.7f);
  else
    SetColor(1, 1, 1);
}

void C_Zub::f_SetPolishing(bool _problem) {
  if (_problem)
    SetColor(1.0f, 0.8f, 0.4f);
  else
    SetColor(1, 1, 1);
}

void C_Zub::f_SetNewZub() {
  eng::Transform& t = Trans();
  if (mt_parentStart) t.SetParent(mt_parentStart, false);
  t.setLocalPosition(c_info.m_pos);
  eng::Vec3 e = t.localEulerAngles();
  t.setLocalEulerAngles({e.x, e.y, c_info.m_rotate});
  t.setLocalScale({1, 1, 1});
  SetColor(1, 1, 1);
  // Activated last, so the tooth appears already in place and untinted.
  gameObject().SetActive(true);
}
