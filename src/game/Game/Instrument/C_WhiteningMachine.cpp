/*
 * Switches the beam and the loop sound together through f_WorkLazer, on at press and off at
 * release, where they stop before the base release runs.
 */
#include "game/Game/Instrument/C_WhiteningMachine.h"

#include "engine/core/GameObject.h"
#include "game/Mananger/C_Sound.h"

void C_WhiteningMachine::f_Init() {
  // The beam never shows on the plate.
  if (mg_lazer) mg_lazer->SetActive(false);
  C_Instrument::f_Init();
}

void C_WhiteningMachine::f_Up() {
  f_WorkLazer(false);
  C_Instrument::f_Up();
}

void C_WhiteningMachine::f_WorkLazer(bool _work) {
  if (mg_lazer) mg_lazer->SetActive(_work);
  C_Sound::Loop(kLoop, _work);
}
