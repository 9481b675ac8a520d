#include "game/Game/Instrument/C_Smell.h"

#include "game/Mananger/C_Sound.h"

void C_Smell::f_Up() {
  C_Instrument::f_Up();
  f_ActivParticle(false);
}

void C_Smell::f_ActivParticle(bool _activ) {
  A_RubbingInstrument::f_ActivParticle(_activ);
  if (!mt_smellUp) return;
  mt_smellUp->setLocalPosition({mt_smellUp->localPosition().x, _activ ? kUpOn : kUpOff, kUpZ});
}

void C_Smell::f_SetVoice() { C_Sound::Voice(kVoice); }
