#pragma once
// A tool that works while its tip is held over a problem: the hit test itself
// does one work call per drag frame, and the tool's effect (particle emission
// and its work loop sound) follows the hit result. Released, the effect stops
// and the tool glides back.

#include "game/Game/Instrument/C_Instrument.h"

namespace eng {
class ParticleSystem;
}

class A_RubbingInstrument : public C_Instrument {
 public:
  using C_Instrument::f_Drag;
  using C_Instrument::f_Up;
  void f_Init() override;
  void f_Drag() override;
  void f_Up() override;
  // Emission and the loop switched together.
  virtual void f_ActivParticle(bool _activ);

  eng::ParticleSystem* mp_particle = nullptr;

 protected:
  explicit A_RubbingInstrument(int _loop) : m_loop(_loop) {}
  bool f_EffectOn() const { return m_effectOn; }

 private:
  int m_loop;  // C_Sound loop id; below 0: the effect has no sound
  bool m_effectOn = false;
};
