/*
 * Shows or hides a level's object and starts the sequences that derived levels supply.
 */
#include "game/Other/A_Level.h"

#include "engine/core/GameObject.h"

void A_Level::f_Init() { gameObject().SetActive(false); }

void A_Level::f_ActivLevel() {
  gameObject().SetActive(true);
  StartRoutine("IEActiv", IEActiv());
}

void A_Level::f_Diactiv() { StartRoutine("IEDiactiv", IEDiactiv()); }
