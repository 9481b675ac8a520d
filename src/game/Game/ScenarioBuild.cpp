/*
 * Builds treatments from JSON tables. BuildScenario adds one problem group and one tool group per
 * scenario, so both controllers keep them in the same order. Problems are built first, because the
 * context given to the tools points at the finished problem list. Entries of both kinds pass
 * through ResolveEntry for their parameters, then the member registry, then RaiseOrder.
 */
#include "game/Game/ScenarioBuild.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"

namespace scene {
namespace {

S_ProblemGroup BuildProblems(const Json& scenario, const Json& defaults, S_MemberContext context, int order) {
  S_ProblemGroup group;
  // Points into the local group, so builders can read it during this call but must not keep it.
  context.scenarioProblems = &group.s_problem;
  for (const Json& step : Array(scenario, "problems")) {
    // Each problem is in the group as soon as it is built: builders count the
    // ones before them (the k-th object takes the k-th place, brackets form a row).
    group.s_problem.emplace_back();
    // A step that is not a list still holds its place as an empty group, so the ids of later steps
    // do not shift.
    for (const Json& entry : step.is_array() ? step : Json::array()) {
      S_ScenarioEntry e = ResolveEntry(entry, defaults);
      Reading reading("Game/Scene/scenarios.json, " + e.className);
      context.data = e.data;
      if (C_Problem* p = C_MemberRegistry::BuildProblem(e.className, context)) {
        RaiseOrder(&p->gameObject(), order);
        group.s_problem.back().c_problem.push_back(p);
      }
    }
  }
  return group;
}

// Slots spread evenly across the plate.
eng::Vec2 Slot(size_t i, size_t n, const Json& slots) {
  float width = Num(slots, "width", 1.1f);
  float step = width / static_cast<float>(n);
  // The middle of the i-th of n equal parts, centred on x 0: two tools on a width of 1.1 have a
  // step of 0.55 and stand at -0.275 and 0.275.
  return {(static_cast<float>(i) + 0.5f) * step - width / 2, Num(slots, "y", 0.0f)};
}

S_InstrumentGroupProblem BuildTools(const Json& scenario, const Json& defaults, const Json& slots,
                                    S_MemberContext context, int order) {
  S_InstrumentGroupProblem group;
  for (const Json& step : Array(scenario, "steps")) {
    S_InstrumentGroup built;
    // The const reference keeps the temporary array alive for the rest of the pass.
    const Json& entries = step.is_array() ? step : Json::array();
    for (size_t i = 0; i < entries.size(); ++i) {
      S_ScenarioEntry e = ResolveEntry(entries[i], defaults);
      Reading reading("Game/Scene/scenarios.json, " + e.className);
      context.data = e.data;
      C_Instrument* tool = C_MemberRegistry::BuildTool(e.className, context);
      // A tool that was not built is left out of all three lists, which keeps their indices
      // matched. Its default slot stays empty, since i and the slot count go by entries.
      if (!tool) continue;
      RaiseOrder(&tool->gameObject(), order);
      built.c_instruments.push_back(tool);
      built.m_posInstrument.push_back(V2(e.data, "slot", Slot(i, entries.size(), slots)));
      built.ms_icon.push_back(eng::Sprite::Load(Str(e.data, "icon", "Game/Tools/" + e.className + "/Icon")));
    }
    group.s_group.push_back(std::move(built));
  }
  return group;
}

}  // namespace

S_ScenarioTables LoadScenarioTables(const Json& game) {
  return {Load(Str(game, "scenarios", "Game/Scene/scenarios")), Load(Str(game, "tools", "Game/Scene/tools")),
          Load(Str(game, "problems", "Game/Scene/problems"))};
}

S_ScenarioTables LoadClassDefaults() { return {Json::object(), Load("Game/Scene/tools"), Load("Game/Scene/problems")}; }

S_ScenarioEntry ResolveEntry(const Json& entry, const Json& defaults) {
  S_ScenarioEntry e;
  if (entry.is_string())
    e.className = entry.get<std::string>();
  else if (entry.is_object())
    e.className = Str(entry, "class");
  // The contains test comes first because operator[] on a const object must not be given a missing
  // key.
  e.data = defaults.contains(e.className) && defaults[e.className].is_object() ? defaults[e.className] : Json::object();
  // Whole top-level keys are replaced, nested objects are not merged: defaults {a: 1, b: 2} with
  // an entry {b: 3} give {a: 1, b: 3}.
  if (entry.is_object()) e.data.update(entry);
  return e;
}

void BuildScenario(const Json& scenario, const S_ScenarioTables& tables, const S_TreatmentParts& parts) {
  S_MemberContext context = parts.shared;
  context.parent = &parts.problems->gameObject();
  parts.problems->s_problem.push_back(BuildProblems(scenario, tables.problemDefaults, context, parts.problemOrder));
  context.parent = parts.plate;
  // Taken after the push_back, so it points at the group the controller holds. Adding another
  // scenario may move that group, so the pointer is for use during the build.
  context.scenarioProblems = &parts.problems->s_problem.back().s_problem;
  parts.tools->s_groupInstrument.push_back(
      BuildTools(scenario, tables.toolDefaults, parts.slots, context, parts.toolOrder));
}

void BuildScenarios(const S_ScenarioTables& tables, const S_TreatmentParts& parts) {
  for (const Json& scenario : Array(tables.scenarios, "scenarios")) BuildScenario(scenario, tables, parts);
  if (parts.tools->s_groupInstrument.empty()) eng::Log::Warning("scene: no treatment scenarios");
}

int Order(const Json& game, const char* layer) {
  auto it = game.find("order");
  return it != game.end() ? Int(*it, layer, 0) : 0;
}

void RaiseOrder(eng::GameObject* root, int order) {
  if (!root) return;
  std::vector<eng::Renderer*> renderers;
  root->GetComponentsInChildren(renderers, true);
  // Added rather than set, so the layering inside a member survives: 1 and 3 raised by 10 become
  // 11 and 13. A second call would raise them again.
  for (eng::Renderer* r : renderers) r->sortingOrder += order;
}

}  // namespace scene
