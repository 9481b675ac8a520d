/*
 * Ties the beam to the press, hiding it on reset and release, and leaves the rubbing itself to
 * A_RubbingInstrument.
 */
#include "game/Game/Instrument/C_Lazer.h"

#include "engine/core/GameObject.h"
#include "game/Mananger/C_Sound.h"

void C_Lazer::ShowBeam(bool _show) {
  if (mg_lazer) mg_lazer->SetActive(_show);
}

void C_Lazer::f_Init() {
  ShowBeam(false);
  A_RubbingInstrument::f_Init();
}

void C_Lazer::f_Down() { ShowBeam(true); }

void C_Lazer::f_Up() {
  ShowBeam(false);
  A_RubbingInstrument::f_Up();
}

void C_Lazer::f_SetVoice() { C_Sound::Voice(kVoice); }
