/*
 * Plays the tool's own voice line; the rubbing is inherited.
 */
#include "game/Game/Instrument/C_Zond.h"

#include "game/Mananger/C_Sound.h"

void C_Zond::f_SetVoice() { C_Sound::Voice(kVoice); }
