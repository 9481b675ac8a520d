/*
 * Gathers contact time in m_time and poses the plunger and the liquid from it through two curves.
 * f_RayDone adds time and finishes the injection; f_Return keeps a partial dose for the next press
 * and clears a finished one.
 */
#include "game/Game/Instrument/C_Syringe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Mananger/C_Sound.h"
#include "game/UI/C_TouchController.h"

namespace {
constexpr int kTouchEffect = 20;
constexpr float kInjection = 1.0f;  // seconds of contact
}  // namespace

void C_Syringe::SetDose() {
  if (mt_porshen) {
    eng::Vec3 p = mt_porshen->localPosition();
    mt_porshen->setLocalPosition({p.x, ac_porshen.Evaluate(m_time), p.z});
  }
  if (ms_water) {
    eng::Transform& w = ms_water->transform();
    eng::Vec3 s = w.localScale();
    w.setLocalScale({s.x, ac_water.Evaluate(m_time), s.z});
  }
}

void C_Syringe::f_Init() {
  // Cleared first, because f_Return poses the parts from it.
  m_time = 0.0f;
  f_Return();
  C_Instrument::f_Init();
}

void C_Syringe::f_Down() { m_work = false; }

void C_Syringe::f_Drag() {
  bool hit = f_Ray();
  // m_work holds the previous drag's result, so the sound plays only when contact begins.
  if (hit && !m_work) C_Sound::Other(kTouchEffect);
  m_work = hit;
}

void C_Syringe::f_RayDone(C_Problem* _problem) {
  m_time += eng::Time::deltaTime();
  if (m_time > kInjection) {
    _problem->f_Work();
    f_EndDrag(false);
    StartRoutine("IEReturn", IEReturn());
    C_TouchController::Unlock();
  }
  SetDose();
}

void C_Syringe::f_Return() {
  C_Instrument::f_Return();
  // After 0.4 s of contact the time stays at 0.4, and the next press needs about 0.6 s more.
  if (m_time >= kInjection) m_time = 0.0f;
  SetDose();
}
