/*
 * Turns the scenario tables into live problems and tools, adding one group of each per scenario so
 * that both controllers use the same scenario index. An entry is first merged with the defaults of
 * its class, then built by class name through the member registry. Problems come before tools
 * within a scenario, because the tools' context points at the finished problem group. A step with
 * nothing built still takes its place, which keeps step numbers equal to those in the data.
 */
#include "app/GameScene/ScenarioBuild.h"

#include "app/GameScene/Build.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"

namespace scene {
namespace {

struct Entry {
  std::string className;
  Json data;
};

// A scenario entry with its class's defaults under its own parameters.
Entry Resolve(const Json& entry, const Json& defaults) {
  // An entry that is neither a string nor an object leaves the class name empty.
  Entry e;
  if (entry.is_string()) e.className = entry.get<std::string>();
  else if (entry.is_object()) e.className = Str(entry, "class");
  e.data = defaults.contains(e.className) && defaults[e.className].is_object() ? defaults[e.className]
                                                                               : Json::object();
  // The merge is shallow: defaults {"a":1,"b":2} under an entry {"class":"X","b":5} give a=1, b=5,
  // and a nested object in the entry replaces the default one whole.
  if (entry.is_object()) e.data.update(entry);
  return e;
}

S_ProblemGroup BuildProblems(const Json& scenario, const Json& defaults, S_MemberContext context, int order) {
  S_ProblemGroup group;
  context.scenarioProblems = &group.s_problem;
  for (const Json& step : Array(scenario, "problems")) {
    // Each problem is in the group as soon as it is built: builders count the
    // ones before them (the k-th object takes the k-th place, brackets form a row).
    group.s_problem.emplace_back();
    for (const Json& entry : step.is_array() ? step : Json::array()) {
      Entry e = Resolve(entry, defaults);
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
  // With width 1.1 and two entries the step is 0.55, so the slots lie at -0.275 and 0.275; a
  // single entry lands at 0. n must not be 0, which holds because the caller asks from inside its
  // loop over the entries.
  float width = Num(slots, "width", 1.1f);
  float step = width / static_cast<float>(n);
  return {(static_cast<float>(i) + 0.5f) * step - width / 2, Num(slots, "y", 0.0f)};
}

S_InstrumentGroupProblem BuildTools(const Json& scenario, const Json& defaults, const Json& slots,
                                    S_MemberContext context, int order) {
  S_InstrumentGroupProblem group;
  for (const Json& step : Array(scenario, "steps")) {
    S_InstrumentGroup built;
    const Json& entries = step.is_array() ? step : Json::array();
    for (size_t i = 0; i < entries.size(); ++i) {
      Entry e = Resolve(entries[i], defaults);
      context.data = e.data;
      C_Instrument* tool = C_MemberRegistry::BuildTool(e.className, context);
      // The index still advances past an entry that gives no tool, so its slot stays free and the
      // others do not shift. The three lists below grow together, one item per built tool, and
      // must stay parallel.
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

void BuildScenarios(const Json& game, const Json& room, const S_MemberContext& shared, eng::GameObject* plate,
                    C_ProblemController* problems, C_InstrumentController* tools, int toolOrder, int problemOrder) {
  Json scenarios = Load(Str(game, "scenarios", "Game/Scene/scenarios"));
  Json toolDefaults = Load(Str(game, "tools", "Game/Scene/tools"));
  Json problemDefaults = Load(Str(game, "problems", "Game/Scene/problems"));
  const Json& slots = room.value("plateSlots", Json::object());
  for (const Json& scenario : Array(scenarios, "scenarios")) {
    S_MemberContext context = shared;
    context.parent = &problems->gameObject();
    problems->s_problem.push_back(BuildProblems(scenario, problemDefaults, context, problemOrder));
    context.parent = plate;
    // BuildProblems had its context point at its own local group; the tools need the one now
    // stored in the controller.
    context.scenarioProblems = &problems->s_problem.back().s_problem;
    tools->s_groupInstrument.push_back(BuildTools(scenario, toolDefaults, slots, context, toolOrder));
  }
  if (tools->s_groupInstrument.empty()) eng::Log::Warning("scene: no treatment scenarios");
}

}  // namespace scene
