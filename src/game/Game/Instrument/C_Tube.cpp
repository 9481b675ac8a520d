/*
 * Replaces the id the sequence gave the tool whenever it is activated.
 */
#include "game/Game/Instrument/C_Tube.h"

#include "game/Game/Instrument/FixedProblemId.h"

void C_Tube::f_ActivInstrument() { fixed_problem_id::Apply(*this, kProblemId); }
