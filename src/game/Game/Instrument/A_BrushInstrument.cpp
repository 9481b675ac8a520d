/*
 * Bobs the brush head and plays its loop while the hit test succeeds. f_Drag calls f_Ray once and
 * uses the one answer for both brush and particles, because each call also does work on the
 * problem.
 */
#include "game/Game/Instrument/A_BrushInstrument.h"

#include "engine/core/Time.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"

void A_BrushInstrument::f_Init() {
  ac_work = C_Curve::f_GetCurve(0.0f, kBobPeak, 0.0f, 0.5f);
  f_WorkBrush(false);
  A_RubbingInstrument::f_Init();
}

void A_BrushInstrument::f_Drag() {
  bool on = f_Ray();
  f_WorkBrush(on);
  f_ActivParticle(on);
}

void A_BrushInstrument::f_Up() {
  f_WorkBrush(false);
  A_RubbingInstrument::f_Up();
}

void A_BrushInstrument::f_WorkBrush(bool _work) {
  C_Sound::Loop(m_brushLoop, _work);
  if (!_work) {
    m_time = 0.0f;
    if (mt_brush) mt_brush->setLocalPosition({0, 0, 0});
    return;
  }
  m_time += kBobSpeed * eng::Time::deltaTime();
  // At 1.4 per second a bob lasts about 0.71 s, then starts again from 0.
  if (m_time > 1.0f) m_time = 0.0f;
  if (mt_brush) mt_brush->setLocalPosition({0, ac_work.Evaluate(m_time), 0});
}
