#include "game/Game/Problem/C_ForcepcProblem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Instrument/ToolFx.h"
#include "game/Game/Problem/C_SyringeProblem.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/Zub/C_Zub.h"

namespace {
constexpr float kSettleSpeed = 2.0f;  // 0.5 s
constexpr float kSpread = 0.2f;
}  // namespace

void C_ForcepcProblem::f_SetUsedProblem() {
  c_zub = c_suringe ? c_suringe->c_zub : nullptr;
  if (!c_zub) {
    // Without its marker's tooth it takes a tooth of its own, so the step can still be played.
    eng::Log::Error("problems: C_ForcepcProblem has no syringe marker with a tooth; taking a free tooth");
    c_zub = problem_fx::FreeTooth("C_ForcepcProblem");
  }
  if (!c_zub) return f_SetDone();
  eng::Transform& t = Trans();
  t.SetParent(&problem_fx::ToothTrans(*c_zub), false);
  t.setLocalPosition({0, 0, 0});
  t.setLocalScale({1, 1, 1});
  c_zub->f_SetForceps(true);
  gameObject().SetActive(true);
}

C_ForcepcProblem* C_ForcepcProblem::f_SetForcepc(eng::Transform* _parent) {
  f_ActivCollider(false);
  f_SetUsedInstrument(false);
  if (eng::Transform* tooth = Trans().parent()) tooth->SetParent(_parent, true);
  problem_fx::Spark(Trans());
  return this;
}

void C_ForcepcProblem::f_Work() {
  f_SetDone();
  f_ActivCollider(false);
  // The settling runs on the tray: the end of the step hides what lies on it,
  // and the spark at the settling's end must not be lost with it.
  C_Tarelka* tray = tool_fx::Tray();
  eng::Component& host = tray ? static_cast<eng::Component&>(*tray) : *this;
  host.StartRoutine("IEMuve", IEMuve());
}

eng::Routine C_ForcepcProblem::IEMuve() {
  eng::Transform* tooth = Trans().parent();
  if (!tooth) co_return;
  eng::Vec2 to{eng::Random::Range(-kSpread, kSpread), eng::Random::Range(-kSpread, kSpread)};
  co_await tool_fx::GlideXY(*tooth, to, kSettleSpeed);
  problem_fx::Spark(Trans());
  tool_fx::SlideTray(false);
  eng::Vec3 p = tooth->localPosition();
  tooth->setLocalPosition({p.x, p.y, eng::Random::Range(-0.2f, -0.1f)});
}
