/*
 * Moves two transforms between two stored poses, c_pos[0] for down and c_pos[1] for up. f_Init
 * jumps to the down pose, while IEWork eases from wherever the transforms stand now, so a move
 * begun halfway does not jump. Both end in f_SetPos, which skips a missing transform.
 */
#include "game/Game/C_Chair.h"

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"

namespace {
constexpr int kRiseEffect = 7;
constexpr int kDownEffect = 8;

void SetY(eng::Transform* t, float y, float scale) {
  if (!t) return;
  eng::Vec3 p = t->localPosition();
  t->setLocalPosition({p.x, y, p.z});
  t->setLocalScale({scale, scale, 1.0f});
}

float LocalY(const eng::Transform* t) { return t ? t->localPosition().y : 0.0f; }
float ScaleY(const eng::Transform* t) { return t ? t->localScale().y : 1.0f; }
}  // namespace

void C_Chair::f_Init() {
  const S_PosChair& r = c_pos[0];
  f_SetPos(r.m_posY, r.m_scale, r.m_posYTable, r.m_scaleTable);
}

void C_Chair::f_SetPos(float _pos, float _scale, float _posTable, float _scaleTable) {
  SetY(mt_trans, _pos, _scale);
  SetY(mt_table, _posTable, _scaleTable);
}

eng::Routine C_Chair::IEWork(bool _activ) {
  const S_PosChair& r = c_pos[_activ ? 1 : 0];
  eng::Curve y = C_Curve::f_GetCurve(LocalY(mt_trans), r.m_posY);
  eng::Curve scale = C_Curve::f_GetCurve(ScaleY(mt_trans), r.m_scale);
  eng::Curve yTable = C_Curve::f_GetCurve(LocalY(mt_table), r.m_posYTable);
  eng::Curve scaleTable = C_Curve::f_GetCurve(ScaleY(mt_table), r.m_scaleTable);
  C_Sound::Other(_activ ? kRiseEffect : kDownEffect);
  // The first argument is a rate, so 2.0 would take half a second. The lambda refers to this
  // routine's own curves, which stay alive because the tween is awaited here.
  co_await eng::Tween(m_speed, [&](float p) {
    float e = ac_muve.empty() ? p : ac_muve.Evaluate(p);
    f_SetPos(y.Evaluate(e), scale.Evaluate(e), yTable.Evaluate(e), scaleTable.Evaluate(e));
  });
}
