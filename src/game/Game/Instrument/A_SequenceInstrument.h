#pragma once
// A tool with a sequence of its own: it may end the finger's drag itself
// (the release is still written to the trace, so every press has its
// release) and glide back to its slot without the base's end actions.

#include <functional>

#include "game/Game/Instrument/C_Instrument.h"

class A_SequenceInstrument : public C_Instrument {
 protected:
  // Ends the current drag; `unlock` false also locks touch input.
  void f_EndDrag(bool unlock);
  // The base glide back to the slot (position and scale, 0.25 s), then `end`.
  eng::Routine IEGlideHome(std::function<void()> end);
};
