/*
 * Gives the tools helpers for hit tests, the tray and plate, the state of the problems and local
 * glides. The controllers are looked up on each call, and a missing one leads to a plain fallback
 * such as null, false or an empty list. S_HeldDrawing alone keeps state between calls: it holds
 * raw renderer pointers, so Restore has to run while those renderers still exist.
 */
#include "game/Game/Instrument/ToolFx.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Other/C_Curve.h"

namespace tool_fx {
namespace {
constexpr float kRayLength = 20.0f;
constexpr float kTrayWait = 0.3f;
}  // namespace

eng::GameObject* RayHit(eng::Vec3 origin) {
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(origin, eng::Vec3{0, 0, 1}, kRayLength, hit)) return nullptr;
  return &hit.collider->gameObject();
}

C_Problem* ProblemOf(eng::GameObject* hit) { return hit ? hit->GetComponent<C_Problem>() : nullptr; }

C_Tarelka* TrayOf(eng::GameObject* hit) {
  // Climbs the parents, because the collider may sit on a child of the tray. Anything else
  // parented under the tray counts as the tray too.
  for (eng::GameObject* o = hit; o; o = o->parent())
    if (auto* tray = o->GetComponent<C_Tarelka>()) return tray;
  return nullptr;
}

C_Tarelka* Tray() { return C_InstrumentController::_get ? C_InstrumentController::_get->c_tarelka : nullptr; }

bool PutOnTray(eng::Transform& obj) {
  C_Tarelka* tray = Tray();
  if (!tray) return false;
  // Registering the object is what lets the tray's next reset hide it.
  eng::Transform* place = tray->f_SetObj(&obj.gameObject());
  obj.SetParent(place, true);
  return true;
}

eng::Vec2 TrayPlace(float spread) {
  if (C_Tarelka* tray = Tray()) return tray->f_GetPlace(spread);
  // Without a tray there is no drop area to cap the spread, so it applies in full.
  return {eng::Random::Range(-spread, spread), eng::Random::Range(-spread, spread)};
}

void SlideTray(bool in) {
  if (C_InstrumentController::_get) C_InstrumentController::_get->f_ActivTarelka(in);
}

void SlidePlate(bool in) {
  if (C_InstrumentController::_get) C_InstrumentController::_get->f_ActivPlateInstrument(in);
}

void NextTurn() {
  if (C_InstrumentController::_get) C_InstrumentController::_get->f_ActivInstrument();
}

bool ProblemsDone(int idProblem) {
  // A missing controller counts as not done, so no tool finishes its turn by accident.
  return C_ProblemController::_get && C_ProblemController::_get->f_ChekProblem(idProblem);
}

std::vector<C_Problem*> ScenarioProblems(int idProblem) {
  auto* problems = C_ProblemController::_get;
  if (!problems || problems->m_idGroup < 0 || problems->m_idGroup >= static_cast<int>(problems->s_problem.size()))
    return {};
  const auto& steps = problems->s_problem[problems->m_idGroup].s_problem;
  // With three steps the valid ids are 0 to 2; an id of 3 gives an empty list.
  if (idProblem < 0 || idProblem >= static_cast<int>(steps.size())) return {};
  // The caller gets its own copy of the list, but the problems it points to are shared.
  return steps[idProblem].c_problem;
}

int IndexInStep(const C_Instrument& tool) {
  auto* tools = C_InstrumentController::_get;
  if (!tools || tools->m_idGroupInstrument < 0 ||
      tools->m_idGroupInstrument >= static_cast<int>(tools->s_groupInstrument.size()))
    return 0;
  const auto& steps = tools->s_groupInstrument[tools->m_idGroupInstrument].s_group;
  if (tools->m_step < 0 || tools->m_step >= static_cast<int>(steps.size())) return 0;
  int k = 0;
  // Only tools of the same class are counted: in a step of A, B, A the second A gets 1. Empty
  // entries are passed over.
  for (const C_Instrument* other : steps[tools->m_step].c_instruments) {
    if (other == &tool) return k;
    if (other && other->f_ClassName() == tool.f_ClassName()) ++k;
  }
  // A tool that is not in the step gets 0, the same as the first one.
  return 0;
}

void S_HeldDrawing::Raise(eng::GameObject& held, const eng::GameObject& tool) {
  std::vector<eng::Renderer*> mine, theirs;
  tool.GetComponentsInChildren(mine, true);
  held.GetComponentsInChildren(theirs, true);
  // Starting from 0 keeps the held object at 1 or above even if the tool's own orders are
  // negative.
  int top = 0;
  for (eng::Renderer* r : mine) top = std::max(top, r->sortingOrder);
  for (eng::Renderer* r : theirs) {
    // The old order is saved before it is overwritten. Raise an object once per Restore: a second
    // entry would record the raised order, and being put back last it would win.
    saved.emplace_back(r, r->sortingOrder);
    // With tool orders 2 and 5, all held renderers go to 6, so their order among themselves is
    // lost until Restore.
    r->sortingOrder = top + 1;
  }
}

void S_HeldDrawing::Restore() {
  for (auto& [r, order] : saved) r->sortingOrder = order;
  saved.clear();
}

bool TrayWaitOver(float& wait) {
  // The caller owns the counter and clears it for a new wait. With frames of 0.125 s the third
  // call, at 0.375 s, is the first to return true.
  wait += eng::Time::deltaTime();
  return wait > kTrayWait;
}

// The transform is held by reference across frames, so it has to outlive the glide.
eng::Routine GlideXY(eng::Transform& t, eng::Vec2 to, float k, std::function<void()> end) {
  eng::Vec3 from = t.localPosition();
  eng::Curve x = C_Curve::f_GetCurve(from.x, to.x);
  eng::Curve y = C_Curve::f_GetCurve(from.y, to.y);
  co_await eng::Tween(
      k,
      [&](float p) {
        // z is read again at each step, so a change made to it during the glide is kept.
        t.setLocalPosition({x.Evaluate(p), y.Evaluate(p), t.localPosition().z});
      },
      [&] {
        // The exact target is set before the callback, which therefore sees the final place.
        t.setLocalPosition({to.x, to.y, t.localPosition().z});
        if (end) end();
      });
}

}  // namespace tool_fx
