/*
 * Runs the particles and the loop sound together from press to release, while each drag makes the
 * ray test. On return the base routine runs first, and then the frame is closed if the work is
 * done.
 */
#include "game/Game/Instrument/C_Spray.h"

#include "engine/render/ParticleSystem.h"
#include "game/Game/Problem/C_FrameScanerProblem.h"
#include "game/Mananger/C_Sound.h"

namespace {
constexpr int kLoop = 6;
}

void C_Spray::SetEffect(bool on) {
  if (mp_particle) mp_particle->emitting = on;
  C_Sound::Loop(kLoop, on);
}

void C_Spray::f_Init() {
  if (!c_frame) c_frame = C_FrameScanerProblem::_get;
  SetEffect(false);
  C_Instrument::f_Init();
}

void C_Spray::f_Down() { SetEffect(true); }

void C_Spray::f_Drag() { f_Ray(); }

void C_Spray::f_Up() {
  C_Instrument::f_Up();
  SetEffect(false);
}

eng::Routine C_Spray::IEReturn() {
  // The base return moves the sequence on when done; the frame closes with it.
  co_await C_Instrument::IEReturn();
  // While spots remain, the frame is left as it is for the next press.
  if (m_done && c_frame) c_frame->f_Activ(false);
}
