/*
 * Answers the automatic player's questions about the running game: which level is open, who can be
 * tapped, which tool's turn it is and where things lie in the world. The answers are read afresh
 * from the game's controllers on each call and nothing is cached, so a caller that waits across
 * frames has to ask again. While a controller is missing, its queries give an empty answer such as
 * null, -1 or an empty list.
 */
#include "app/Autoplay/GameView.h"

#include "engine/core/GameObject.h"
#include "game/Character/C_Character.h"
#include "game/Character/C_CharacterController.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Other/ScreenEdge.h"
#include "game/UI/C_Targets.h"
#include "game/UI/C_TouchController.h"

namespace autoplay {
namespace {

// The scenario picks the group and m_step the step in it; an index outside either list means no
// step is on. The pointer leads into the controller's own list, so it must not be kept after that
// list changes.
const S_InstrumentGroup* CurrentStep() {
  auto* tools = C_InstrumentController::_get;
  if (!tools) return nullptr;
  int s = tools->m_idGroupInstrument;
  if (s < 0 || s >= static_cast<int>(tools->s_groupInstrument.size())) return nullptr;
  const auto& steps = tools->s_groupInstrument[s].s_group;
  return tools->m_step >= 0 && tools->m_step < static_cast<int>(steps.size()) ? &steps[tools->m_step] : nullptr;
}

bool Shown(const eng::Component* c) { return c && c->gameObject().activeInHierarchy(); }

eng::Vec2 Centre(const eng::Component& c) {
  eng::Vec3 w = C_Targets::AreaCentre(c);
  return {w.x, w.y};
}

}  // namespace

bool InputUnlocked() { return C_TouchController::_get && C_TouchController::_get->f_Listening(); }

// The level's place in a_level, so 0 is the first entry; -1 also when the used level is not in
// that list.
int OpenLevel() {
  auto* m = C_GameMananger::_get;
  if (!m || !m->a_usedLevel) return -1;
  for (size_t i = 0; i < m->a_level.size(); ++i)
    if (m->a_level[i] == m->a_usedLevel) return static_cast<int>(i);
  return -1;
}

float ScreenLeft() { return screen_edge::Left(); }
float ScreenRight() { return screen_edge::Right(); }

std::vector<C_Character*> PatientsInRoom() {
  std::vector<C_Character*> out;
  auto* controller = C_CharacterController::_get;
  if (!controller) return out;
  for (const S_CharacterChoise& group : controller->c_character)
    for (C_Character* c : group.c_character)
      if (Shown(c)) out.push_back(c);
  return out;
}

int CurrentProblemId() { return C_InstrumentController::_get ? C_InstrumentController::_get->m_stepProblem : -1; }

int CurrentScenario() { return C_InstrumentController::_get ? C_InstrumentController::_get->m_idGroupInstrument : -1; }

// When several tools fit the current problem, the first in list order wins.
C_Instrument* CurrentTool() {
  const S_InstrumentGroup* step = CurrentStep();
  if (!step) return nullptr;
  // Only a tool that can be touched: a placed bracket stays shown and not done, out of reach.
  for (C_Instrument* t : step->c_instruments)
    if (t && Shown(t) && !t->m_done && t->m_idProblem == CurrentProblemId() && t->f_IsTarget()) return t;
  return nullptr;
}

// Unlike CurrentTool, this does not compare m_idProblem, so tools meant for another problem of the
// same step are included.
std::vector<C_Instrument*> OtherTools(const C_Instrument* current) {
  std::vector<C_Instrument*> out;
  if (const S_InstrumentGroup* step = CurrentStep())
    for (C_Instrument* t : step->c_instruments)
      if (t && t != current && Shown(t) && !t->m_done && t->f_IsTarget()) out.push_back(t);
  return out;
}

std::vector<C_Problem*> OpenProblems() {
  std::vector<C_Problem*> out;
  auto* problems = C_ProblemController::_get;
  // The tool controller's problem id picks the step here, while the group comes from the problem
  // controller's own m_idGroup, not from CurrentScenario.
  int id = CurrentProblemId();
  if (!problems || id < 0 || problems->m_idGroup < 0 ||
      problems->m_idGroup >= static_cast<int>(problems->s_problem.size()))
    return out;
  const auto& steps = problems->s_problem[problems->m_idGroup].s_problem;
  if (id >= static_cast<int>(steps.size())) return out;
  for (C_Problem* p : steps[id].c_problem)
    if (p && !p->m_done && Shown(p)) out.push_back(p);
  return out;
}

eng::Vec2 TrayPoint() {
  auto* tools = C_InstrumentController::_get;
  C_Tarelka* tray = tools ? tools->c_tarelka : nullptr;
  // Without a tray, a point 0.2 inside the left screen edge is used.
  if (!tray) return {ScreenLeft() + 0.2f, -0.3f};
  eng::Transform* at = tray->mt_drop ? tray->mt_drop : &tray->transform();
  return {at->position().x, at->position().y};
}

eng::Vec2 AreaCentre(const C_Problem& p) { return Centre(p); }
eng::Vec2 AreaCentre(const C_Instrument& t) { return Centre(t); }
eng::Vec2 AreaCentre(const C_Character& c) { return Centre(c); }

}  // namespace autoplay
