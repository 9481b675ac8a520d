#pragma once
// Steps the member builders of the extraction, cut, scan and braces families
// share beside the scene's data readers: pictures, tips, the tray's area, the
// patients' places and the members built so far in the scenario.

#include <nlohmann/json.hpp>
#include <string>

#include "game/Game/C_MemberBuild.h"
#include "game/Game/C_MemberRegistry.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/S_CharacterPlaces.h"
#include "game/Other/SceneData.h"

class C_Instrument;

namespace build_data {

// A sprite renderer showing `sprite` on `go` (a missing picture is logged).
eng::SpriteRenderer* AddSprite(eng::GameObject& go, const std::string& sprite, int order = 0);
// Sets the tool's tip a little behind the tool (along +z), so that the tool's
// own touch area never stands first in its hit test.
void TipBehind(C_Instrument& tool);
// A tool of class T from its rig, with its tip behind it.
template <class T>
T* Tool(const S_MemberContext& context, const std::string& name);
// The tray needs a touch area for tools that carry things onto it; one
// covering its picture is added when the scene gave it none.
void EnsureTrayArea(const S_MemberContext& context);
// The places of the k-th problem of a kind in every patient's mouth, from
// each patient's Game/Characters/<Name>/Places.json list `key` (a place is
// {"pos": [x, y, z], "rotate": deg} or a bare position).
S_CharacterPlaces PatientPlaces(const char* key, int k);
// Patient `index`'s places file (a resource path) and its object (an empty
// object, logged, when missing).
std::string PatientPlacesPath(int index);
nlohmann::json PatientPlacesFile(int index);
// The teeth root of the mouth (parent of things placed in the mouth), or nullptr.
eng::Transform* MouthRoot(const S_MemberContext& context);

// How many problems of class T the scenario holds so far.
template <class T>
int CountBuilt(const S_MemberContext& context) {
  int n = 0;
  if (context.scenarioProblems)
    for (const S_Problem& step : *context.scenarioProblems)
      for (C_Problem* p : step.c_problem)
        if (dynamic_cast<T*>(p)) ++n;
  return n;
}

// The k-th problem of class T built so far in the scenario, or nullptr.
template <class T>
T* NthBuilt(const S_MemberContext& context, int k) {
  if (context.scenarioProblems)
    for (const S_Problem& step : *context.scenarioProblems)
      for (C_Problem* p : step.c_problem)
        if (auto* t = dynamic_cast<T*>(p); t && k-- == 0) return t;
  return nullptr;
}

template <class T>
T* Tool(const S_MemberContext& context, const std::string& name) {
  T* tool = member_build::Tool<T>(context, "Game/Tools/" + name + "/Tool", name);
  TipBehind(*tool);
  return tool;
}

}  // namespace build_data
