/*
 * Dresses the tool as the tooth it replaces and tests for a hit only on release. f_ActivInstrument
 * links it to an outline and copies that tooth's picture; a miss glides home as usual. A hit
 * bypasses IEReturn, so f_RayDone itself marks the tool done and asks for the next turn.
 */
#include "game/Game/Instrument/C_NewZub.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Instrument/ToolFx.h"
#include "game/Game/Problem/C_NewZubProblem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Mananger/C_Sound.h"

namespace {
constexpr int kProblemId = 5;
constexpr int kVoice = 24;
}  // namespace

void C_NewZub::f_ActivInstrument() {
  // Replaces the id given by the controller, so all new teeth share one problem id.
  m_idProblem = kProblemId;
  // Unlinked by the scene: the k-th new tooth of the step fills the k-th outline.
  if (!c_problem)
    c_problem = tool_fx::NthOf<C_NewZubProblem>(tool_fx::ScenarioProblems(m_idProblem), tool_fx::IndexInStep(*this));
  if (!c_problem) return;
  m_idZub = c_problem->m_idZub;
  C_Zub* zub = c_problem->c_zub;
  if (ms_sr && zub && zub->ms_sr) {
    ms_sr->sprite = zub->ms_sr->sprite;
    ms_sr->flipX = zub->ms_sr->flipX;
    ms_sr->flipY = zub->ms_sr->flipY;
  }
}

void C_NewZub::f_Down() {
  // The shared mark goes off before this tooth's own outline is switched on, so that the latter
  // stays lit.
  if (C_ProblemController::_get) C_ProblemController::_get->f_SetUsedProblemInstrument(false, m_idProblem);
  if (c_problem) c_problem->f_SetUsedInstrument(true);
}

void C_NewZub::f_Up() {
  if (!f_Ray()) C_Instrument::f_Up();
  if (c_problem) c_problem->f_SetUsedInstrument(false);
}

void C_NewZub::f_RayDone(C_Problem* _problem) {
  _problem->f_Work();
  gameObject().SetActive(false);
  // Set before the next turn is asked for, because the controller would otherwise place and show
  // this tooth again.
  m_done = true;
  if (tool_fx::ProblemsDone(m_idProblem)) tool_fx::NextTurn();
}

void C_NewZub::f_SetVoice() { C_Sound::Voice(kVoice); }
