#pragma once
// The treatment scenarios from Game/Scene/scenarios.json:
//   {"scenarios":[{"name":..,"steps":[["C_Toothbrush"],["C_Drel","C_Gel"]],
//                  "problems":[[problems of id 0],[of id 1],...]}]}
// Tools are numbered in step order from 0; "problems" lists the step-problem of
// each id. An entry is a class name or {"class":..,parameters}; the parameters
// go over the class's defaults in Game/Scene/tools.json or problems.json.

#include "game/Other/SceneData.h"
#include "game/Game/C_MemberRegistry.h"

class C_ProblemController;
class C_InstrumentController;

namespace scene {

void BuildScenarios(const Json& game, const Json& room, const S_MemberContext& shared, eng::GameObject* plate,
                    C_ProblemController* problems, C_InstrumentController* tools, int toolOrder, int problemOrder);

}  // namespace scene
