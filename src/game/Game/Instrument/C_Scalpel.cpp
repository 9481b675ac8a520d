/*
 * Drives the cutting loop from the ray test on each drag and silences it on release.
 */
#include "game/Game/Instrument/C_Scalpel.h"

#include "game/Mananger/C_Sound.h"

namespace {
constexpr int kLoop = 9;
}

void C_Scalpel::f_Drag() { C_Sound::Loop(kLoop, f_Ray()); }

void C_Scalpel::f_Up() {
  C_Instrument::f_Up();
  C_Sound::Loop(kLoop, false);
}
