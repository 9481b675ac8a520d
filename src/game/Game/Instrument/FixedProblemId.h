#pragma once
// Tools that always serve one problem id, whatever turn the sequence gave
// them. A scenario that puts such a tool on another turn cannot be played
// (the tool's problems never get their colliders), so that is logged.

class C_Instrument;

namespace fixed_problem_id {

void Apply(C_Instrument& tool, int id);

}  // namespace fixed_problem_id
