/*
 * Puts an outline where a pulled tooth stood and restores the tooth when worked. The tooth comes
 * from c_problem, so that problem must be placed first. Taking up the tool starts the pulse;
 * putting it down or finishing stops it.
 */
#include "game/Game/Problem/C_NewZubProblem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Problem/C_ForcepcProblem.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Other/C_Curve.h"

namespace {
constexpr float kPulseSpeed = 1.0f;
}

eng::SpritePtr C_NewZubProblem::f_GetSprite(const eng::SpritePtr& toothSprite) const {
  if (!toothSprite) return nullptr;
  auto it = c_sprite.find(toothSprite->name());
  return it != c_sprite.end() ? it->second : nullptr;
}

void C_NewZubProblem::f_SetUsedProblem() {
  c_zub = c_problem ? c_problem->c_zub : nullptr;
  if (!c_zub) {
    eng::Log::Error("problems: C_NewZubProblem has no pulled tooth to restore");
    return f_SetDone();
  }
  m_idZub = c_zub->m_idZub;
  eng::Transform& tooth = problem_fx::ToothTrans(*c_zub);
  eng::Transform& t = Trans();
  // The pose copied below is local, so it fits only while the tooth still hangs from this same
  // parent, before the forceps move it.
  t.SetParent(c_zub->mt_parentStart ? c_zub->mt_parentStart : tooth.parent(), false);
  t.setLocalPosition(tooth.localPosition());
  t.setLocalScale(tooth.localScale());
  t.setLocalEulerAngles(tooth.localEulerAngles());
  if (ms_sr && c_zub->ms_sr) {
    ms_sr->sprite = f_GetSprite(c_zub->ms_sr->sprite);
    if (!ms_sr->sprite) eng::Log::Error("problems: no new-tooth outline for the tooth picture");
    ms_sr->flipX = c_zub->ms_sr->flipX;
    ms_sr->flipY = c_zub->ms_sr->flipY;
  }
}

void C_NewZubProblem::f_SetUsedInstrument(bool _used) {
  if (m_done) return;
  // Placement does not activate the object; this call does, even with `_used` false, but at alpha
  // 0.
  gameObject().SetActive(true);
  // Stopped before the alpha is cleared, or a running pulse could overwrite the 0.
  StopRoutine("IEHelp");
  problem_fx::SetAlpha(ms_sr, 0.0f);
  f_ActivCollider(_used);
  if (_used) StartRoutine("IEHelp", IEHelp());
}

eng::Routine C_NewZubProblem::IEHelp() {
  co_await problem_fx::Forever(kPulseSpeed, C_Curve::f_GetCurve(0.0f, 1.0f, 0.0f, 0.5f),
                               [this](float a) { problem_fx::SetAlpha(ms_sr, a); });
}

void C_NewZubProblem::f_Work() {
  StopRoutine("IEHelp");
  f_SetDone();
  f_ActivCollider(false);
  if (c_zub) c_zub->f_SetNewZub();
  problem_fx::Spark(Trans());
  gameObject().SetActive(false);
}
