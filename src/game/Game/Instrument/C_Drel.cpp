/*
 * On its turn it shows the air tool, taking the assigned c_air first and otherwise the one set
 * down in this treatment.
 */
#include "game/Game/Instrument/C_Drel.h"

#include "engine/core/GameObject.h"
#include "game/Game/Instrument/C_AirTool.h"
#include "game/Mananger/C_Sound.h"

void C_Drel::f_ActivInstrument() {
  C_AirTool* air = c_air ? c_air : C_AirTool::f_Placed();
  if (air) air->gameObject().SetActive(true);
  f_RunAnim(false);
}

void C_Drel::f_SetVoice() { C_Sound::Voice(kVoice); }
