#pragma once
// A tool with a sequence of its own: it ends the finger's drag itself
// (f_EndDrag) and glides back to its slot without the base's end actions.

#include <functional>

#include "game/Game/Instrument/C_Instrument.h"

class A_SequenceInstrument : public C_Instrument {
 protected:
  // The base glide back to the slot (position and scale, 0.25 s), then `end`.
  eng::Routine IEGlideHome(std::function<void()> end);
};
