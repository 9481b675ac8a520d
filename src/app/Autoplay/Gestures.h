#pragma once
// How the built-in player handles each tool: pick it up from the plate, bring
// its tip to the problems of its turn and work them as a child would (rub,
// hold still, dab, place), then let go. The gesture is chosen by the tool's
// class; rubbing is the default.

#include <string>

#include "engine/automation/SyntheticFinger.h"
#include "engine/core/Routine.h"

class C_Instrument;

namespace autoplay {

using eng::SyntheticFinger;

// Uses the current tool until its turn ends or the attempts run out.
eng::Routine UseTool(SyntheticFinger& finger, C_Instrument* tool);
// Picks up a tool whose turn it is not, waves it about and lets it glide back.
eng::Routine TryWrongTool(SyntheticFinger& finger, C_Instrument* tool);

}  // namespace autoplay
