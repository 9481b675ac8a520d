/*
 * Carries objects to the tray one at a time, with f_Ray deciding on each drag. With empty jaws a
 * problem under the tip is gripped at once; with something held only the tray counts, and
 * DropOnTray does the problem's work. mt_problem and c_held are set and cleared together and
 * survive a release, so a held object goes home with the tool and can be delivered on the next
 * press.
 */
#include "game/Game/Instrument/C_Pincet.h"

#include "engine/core/GameObject.h"
#include "game/Game/Instrument/ToolFx.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Mananger/C_Sound.h"

namespace {
constexpr int kGripEffect = 21;
constexpr float kOpen = 5.0f;  // degrees each jaw
}  // namespace

void C_Pincet::f_OpenPincet(bool _open) {
  if (_open)
    s_jaws.SetWorld(-kOpen, kOpen);
  else
    s_jaws.SetWorld(0, 0);
}

void C_Pincet::f_ActivTrelka(bool _activ) {
  if (mt_problem) tool_fx::SlideTray(_activ);
}

void C_Pincet::f_Init() {
  C_Instrument::f_Init();
  s_held.Restore();
  mt_problem = nullptr;
  c_held = nullptr;
  f_OpenPincet(true);
}

void C_Pincet::f_Down() {
  m_stepWait = 0.0f;
  f_ActivTrelka(true);
  // The held object would stand in the tip's way to the tray.
  if (c_held) c_held->f_ActivCollider(false);
}

void C_Pincet::f_Drag() { f_Ray(); }

void C_Pincet::f_Up() {
  if (!mt_problem) tool_fx::SlideTray(false);
  C_Instrument::f_Up();
}

void C_Pincet::f_Return() {
  // IEReturn has settled m_done by now, so the tray leaves once the last object is delivered.
  if (m_done) tool_fx::SlideTray(false);
  C_Instrument::f_Return();
}

bool C_Pincet::f_Ray() {
  eng::GameObject* hit = tool_fx::RayHit(mt_ray ? mt_ray->position() : Trans().position());
  if (!hit) return false;
  if (C_Problem* problem = tool_fx::ProblemOf(hit)) {
    if (!mt_problem) Grip(*problem);
    return true;
  }
  if (!mt_problem || !tool_fx::TrayOf(hit)) return false;
  if (tool_fx::TrayWaitOver(m_stepWait)) DropOnTray();
  return true;
}

void C_Pincet::Grip(C_Problem& problem) {
  m_stepWait = 0.0f;
  C_Sound::Other(kGripEffect);
  c_held = &problem;
  mt_problem = &problem_fx::ProblemTrans(problem);
  mt_problem->SetParent(&Trans(), false);
  // Set after the new parent, so the position is in the tool's own space and puts the object at
  // the tip.
  mt_problem->setLocalPosition(mt_ray ? mt_ray->localPosition() : eng::Vec3{0, 0, 0});
  problem.f_ActivCollider(false);
  s_held.Raise(problem.gameObject(), gameObject());
  f_OpenPincet(false);
  tool_fx::SlideTray(true);
  problem_fx::Spark(mt_ray ? *mt_ray : Trans());
}

void C_Pincet::DropOnTray() {
  C_Sound::Other(kGripEffect);
  tool_fx::PutOnTray(*mt_problem);
  // Kept in a local so both fields can be cleared before f_Work runs, leaving the jaws free for
  // the next object.
  C_Problem* problem = c_held;
  mt_problem = nullptr;
  c_held = nullptr;
  problem->f_Work();
  f_OpenPincet(true);
}
