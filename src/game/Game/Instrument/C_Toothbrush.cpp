/*
 * Plays the tool's own voice line; the brushing itself is inherited.
 */
#include "game/Game/Instrument/C_Toothbrush.h"

#include "game/Mananger/C_Sound.h"

void C_Toothbrush::f_SetVoice() { C_Sound::Voice(kVoice); }
