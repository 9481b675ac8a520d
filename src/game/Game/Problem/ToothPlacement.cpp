/*
 * Draws a free tooth for a problem, records the result there even when it is null, and re-parents
 * the transform only if a tooth was found.
 */
#include "game/Game/Problem/ToothPlacement.h"

#include "engine/core/Transform.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/ProblemFx.h"

namespace tooth_placement {

C_Zub* Take(C_Problem& problem, eng::Transform& trans) {
  C_Zub* zub = problem_fx::FreeTooth(problem.f_ClassName().c_str());
  problem.c_zub = zub;
  if (zub) trans.SetParent(&problem_fx::ToothTrans(*zub), false);
  return zub;
}

}  // namespace tooth_placement
