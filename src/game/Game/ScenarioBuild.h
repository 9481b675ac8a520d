#pragma once
// The treatment scenarios from Game/Scene/scenarios.json:
//   {"scenarios":[{"name":..,"steps":[["C_Toothbrush"],["C_Drel","C_Gel"]],
//                  "problems":[[problems of id 0],[of id 1],...]}]}
// Tools are numbered in step order from 0; "problems" lists the step-problem of
// each id. An entry is a class name or {"class":..,parameters}; the parameters
// go over the class's defaults in Game/Scene/tools.json or problems.json.
// A tool entry may give its place on the plate ("slot": [x, y]) and its
// progress icon ("icon": picture path).
//
// This is the only way a treatment is built: the game scene and the tests
// build theirs here.

#include <string>

#include "game/Game/C_MemberRegistry.h"
#include "game/Other/SceneData.h"

class C_ProblemController;
class C_InstrumentController;

namespace scene {

// The scenarios and the class defaults of their tools and problems.
struct S_ScenarioTables {
  Json scenarios = Json::object();
  Json toolDefaults = Json::object();
  Json problemDefaults = Json::object();
};

// The files game.json names ("scenarios", "tools", "problems"; the game's own by default).
S_ScenarioTables LoadScenarioTables(const Json& game);
// The class defaults alone (for scenarios given in code).
S_ScenarioTables LoadClassDefaults();

// Where a treatment is built: what every member sees, the controllers it joins
// and the plate its tools lie on.
struct S_TreatmentParts {
  S_MemberContext shared;  // figures, teeth, tray
  eng::GameObject* plate = nullptr;
  C_ProblemController* problems = nullptr;
  C_InstrumentController* tools = nullptr;
  int toolOrder = 0;            // added to the sorting order of each tool's renderers
  int problemOrder = 0;         // and of each problem's
  Json slots = Json::object();  // {"width": w, "y": y}: how default slots spread over the plate
};

// A scenario entry's class and its parameters over the class's defaults.
struct S_ScenarioEntry {
  std::string className;
  Json data;
};
S_ScenarioEntry ResolveEntry(const Json& entry, const Json& defaults);

// Adds one scenario to both controllers.
void BuildScenario(const Json& scenario, const S_ScenarioTables& tables, const S_TreatmentParts& parts);
// Adds every scenario of the tables (a warning when there is none).
void BuildScenarios(const S_ScenarioTables& tables, const S_TreatmentParts& parts);

// The sorting order of a layer of the scene (game.json "order").
int Order(const Json& game, const char* layer);
// Adds `order` to the sorting order of every renderer under `root`.
void RaiseOrder(eng::GameObject* root, int order);

}  // namespace scene
