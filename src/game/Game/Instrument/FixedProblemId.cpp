/*
 * Gives a tool its fixed problem id, with a warning when the sequence had set another.
 */
#include "game/Game/Instrument/FixedProblemId.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Game/Instrument/C_Instrument.h"

namespace fixed_problem_id {

void Apply(C_Instrument& tool, int id) {
  // Compared first, while the tool still holds the sequence's id.
  if (tool.m_idProblem != id)
    eng::Log::Warning("tools: " + tool.f_ClassName() + " has turn " + std::to_string(tool.m_idProblem) +
                      " but serves problem id " + std::to_string(id));
  tool.f_SetId(id);
}

}  // namespace fixed_problem_id
