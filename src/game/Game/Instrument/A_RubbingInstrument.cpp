/*
 * Drives one on/off effect from the hit test. Init and release both switch it off before handing
 * over to the base, so neither leaves emission or sound running.
 */
#include "game/Game/Instrument/A_RubbingInstrument.h"

#include "engine/render/ParticleSystem.h"
#include "game/Mananger/C_Sound.h"

void A_RubbingInstrument::f_Init() {
  f_ActivParticle(false);
  C_Instrument::f_Init();
}

void A_RubbingInstrument::f_Drag() { f_ActivParticle(f_Ray()); }

void A_RubbingInstrument::f_Up() {
  f_ActivParticle(false);
  C_Instrument::f_Up();
}

void A_RubbingInstrument::f_ActivParticle(bool _activ) {
  m_effectOn = _activ;
  if (mp_particle) mp_particle->emitting = _activ;
  if (m_loop >= 0) C_Sound::Loop(m_loop, _activ);
}
