// Brackets and the turned teeth they straighten. The bracket problems of a
// scenario form a row in build order: each one's next bracket is the one
// built after it.

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/Game/Builders/BuildData.h"
#include "game/Game/Builders/MemberFamilies.h"
#include "game/Game/C_MemberBuild.h"
#include "game/Game/Instrument/C_Breket.h"
#include "game/Game/Problem/C_BreketProblem.h"

namespace {
constexpr int kLinePoints = 3;

// Builds the bracket tool and notes the context's parent as its start parent, or null when there
// is none.
C_Instrument* Bracket(const S_MemberContext& c) {
  auto* tool = build_data::Tool<C_Breket>(c, "C_Breket");
  tool->mt_startParent = c.parent ? &c.parent->transform() : nullptr;
  return tool;
}

C_Problem* TurnedTooth(const S_MemberContext& c) {
  // Counted before this problem is created, so k is the number built earlier and also this one's
  // place in the row, from 0.
  int k = build_data::CountBuilt<C_BreketProblem>(c);
  auto* problem = member_build::Problem<C_BreketProblem>(c, "", "C_BreketProblem");
  eng::GameObject& go = problem->gameObject();
  int order = static_cast<int>(scene::Num(c.data, "order", 0));
  build_data::AddSprite(go, "Game/Problems/C_BreketProblem/Target", order);
  const nlohmann::json& tooth = scene::Nth(c.data, "teeth", k);
  // An entry that is not an integer falls back to the place in the row: in a list of 4 and "x",
  // the second problem gets id 1.
  problem->m_id = tooth.is_number_integer() ? tooth.get<int>() : k;

  eng::GameObject* line = eng::GameObject::Create("Line", &go);
  problem->ml_line = line->AddComponent<eng::LineRenderer>();
  problem->ml_line->positions.resize(kLinePoints);
  problem->ml_line->width = scene::Num(c.data, "lineWidth", 0.012f);
  problem->ml_line->color = {0.62f, 0.66f, 0.72f, 1.0f};
  // Tooth, line and star take consecutive orders, such as 5, 6 and 7, so the line lies over the
  // tooth and the star over both.
  problem->ml_line->sortingOrder = order + 1;

  if (scene::Flag(c.data, "star", true)) {
    eng::GameObject* star = eng::GameObject::Create("Star", &go);
    build_data::AddSprite(*star, "Game/Problems/C_BreketProblem/Star", order + 2);
    problem->mt_star = &star->transform();
  }
  // A problem's successor does not exist yet while it is built, so each new one writes itself into
  // the one before. The first has no predecessor to link.
  if (auto* previous = build_data::NthBuilt<C_BreketProblem>(c, k - 1)) previous->mt_nextBreket = &go.transform();
  return problem;
}
}  // namespace

// Must run before a scenario with these members is built, since both builders are local to this
// file and are reached through the registry.
void RegisterBracesMembers() {
  C_MemberRegistry::AddTool("C_Breket", Bracket);
  C_MemberRegistry::AddProblem("C_BreketProblem", TurnedTooth);
}
