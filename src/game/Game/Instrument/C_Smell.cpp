#include "game/Game/Instrument/C_Smell.h"

#include "game/Mananger/C_Sound.h"

// The glide back starts before the effect stops, so this skips the rubbing
// release on purpose: the switch below is all that release adds.
void C_Smell::f_Up() {
  C_Instrument::f_Up();  // NOLINT(bugprone-parent-virtual-call)
  f_ActivParticle(false);
}

void C_Smell::f_ActivParticle(bool _activ) {
  A_RubbingInstrument::f_ActivParticle(_activ);
  if (!mt_smellUp) return;
  mt_smellUp->setLocalPosition({mt_smellUp->localPosition().x, _activ ? kUpOn : kUpOff, kUpZ});
}

void C_Smell::f_SetVoice() { C_Sound::Voice(kVoice); }
