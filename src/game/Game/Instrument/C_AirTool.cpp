#include "game/Game/Instrument/C_AirTool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Instrument/C_PlateInstrument.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"

C_AirTool::~C_AirTool() {
  if (s_placed == this) s_placed = nullptr;
}

void C_AirTool::f_Init() {
  StopRoutine("IEMuve");
  StopRoutine("IEPlateBack");
  if (s_placed == this) s_placed = nullptr;
  if (mg_anim) mg_anim->SetActive(false);
  if (mt_parentStart) Trans().SetParent(mt_parentStart, false);
  C_Instrument::f_Init();
}

void C_AirTool::f_Muve(eng::Vec2 _pos) {
  C_Instrument::f_Muve(_pos);
  eng::Vec3 p = Trans().localPosition();
  Trans().setLocalPosition({p.x, std::clamp(p.y, 0.0f, 1.0f), p.z});
}

void C_AirTool::f_Up() {
  if (f_Ray()) return;  // f_RayDone sets it down
  C_Instrument::f_Up();
}

void C_AirTool::f_RayDone(C_Problem* _problem) {
  // Out of reach while it slides onto its place: caught again and dropped a
  // second time, it would finish its turn twice and skip the next step.
  f_ActivCollider(false);
  Trans().SetParent(&_problem->transform(), true);
  auto* tools = C_InstrumentController::_get;
  if (tools) tools->f_ActivPlateInstrument(false);
  StartRoutine("IEMuve", IEMuve(_problem));
}

eng::Routine C_AirTool::IEMuve(C_Problem* _problem) {
  C_Sound::Other(kPlaceEffect);
  eng::Transform& t = Trans();
  eng::Vec3 from = t.localPosition();
  eng::Curve x = C_Curve::f_GetCurve(from.x, 0.0f);
  eng::Curve y = C_Curve::f_GetCurve(from.y, 0.0f);
  co_await eng::Tween(
      kSlideSpeed,
      [&](float p) {
        t.setLocalPosition({x.Evaluate(p), y.Evaluate(p), t.localPosition().z});
      },
      [this, _problem] { Placed(_problem); });
}

eng::Routine C_AirTool::IEPlateBack() {
  // The plate went away for the slide, but the step still has tools on it:
  // once it is gone it comes back (a plate on its way out ignores a call in).
  auto* tools = C_InstrumentController::_get;
  while (tools && tools->c_plateInstrument && tools->c_plateInstrument->gameObject().activeSelf())
    co_await eng::NextFrame{};
  if (tools) tools->f_ActivPlateInstrument(true);
}

void C_AirTool::Placed(C_Problem* _problem) {
  Trans().setLocalPosition({0, 0, 0});
  if (mg_anim) mg_anim->SetActive(true);
  _problem->f_SetDone();
  m_done = true;
  s_placed = this;
  auto* tools = C_InstrumentController::_get;
  if (tools) {
    tools->f_ActivInstrument();
    if (!tools->IsRoutineRunning("IENextStep")) StartRoutine("IEPlateBack", IEPlateBack());
  }
  f_ActivCollider(false);
  problem_fx::Spark(mt_ray ? *mt_ray : Trans());
}
