/*
 * Leads a treatment through the steps of one scenario. f_StartGame picks the scenario, numbers its
 * tools and calls f_ActivInstrument, which the tools call again whenever one of them has solved
 * its problem. Each call places the unfinished tools and then either starts a turn or, for a
 * complete step, sends the plate away and lets IENextStep move on after a pause. m_step selects
 * the step and m_stepProblem counts the turns across steps. f_Init must run before each start,
 * because only it sets m_step back to zero.
 */
#include "game/Game/Instrument/C_InstrumentController.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Game/C_MG_Game.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/C_PlateInstrument.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/UI/C_Targets.h"

namespace {
constexpr float kNextStepWait = 2.0f;

// Skips empty slots, so the callbacks can use the tool without a null check.
template <class F>
void ForEachTool(const std::vector<S_InstrumentGroup>& steps, F&& f) {
  for (const S_InstrumentGroup& step : steps)
    for (C_Instrument* tool : step.c_instruments)
      if (tool) f(tool);
}
}  // namespace

const std::vector<S_InstrumentGroup>& C_InstrumentController::Steps() const {
  // One shared empty list, so callers get a valid reference even when the scenario index is out of
  // range.
  static const std::vector<S_InstrumentGroup> none;
  if (m_idGroupInstrument < 0 || m_idGroupInstrument >= static_cast<int>(s_groupInstrument.size())) return none;
  return s_groupInstrument[m_idGroupInstrument].s_group;
}

const S_InstrumentGroup* C_InstrumentController::CurrentStep() const {
  const auto& steps = Steps();
  return m_step >= 0 && m_step < static_cast<int>(steps.size()) ? &steps[m_step] : nullptr;
}

void C_InstrumentController::f_Init() {
  if (Register(this) && !s_groupInstrument.empty())
    m_idGroupInstrument = eng::Random::Range(0, static_cast<int32_t>(s_groupInstrument.size()));
  for (const S_InstrumentGroupProblem& scenario : s_groupInstrument)
    ForEachTool(scenario.s_group, [](C_Instrument* tool) { tool->f_Init(); });
  m_step = 0;
  if (c_plateInstrument) c_plateInstrument->f_Init();
  if (c_tarelka) c_tarelka->f_Init();
}

void C_InstrumentController::f_StartGame() {
  // StartTurn adds one before use, so the first turn is number 0.
  m_stepProblem = -1;
  int count = static_cast<int>(s_groupInstrument.size());
  if (count == 0) {
    eng::Log::Error("tools: the scene has no treatment scenario");
    return;
  }
  m_idGroupInstrument = (m_idGroupInstrument + 1) % count;
  eng::EventTrace::Emit("scenario", {{"id", m_idGroupInstrument}});
  if (C_ProblemController::_get) C_ProblemController::_get->f_ActivGroupProblem(m_idGroupInstrument);
  int id = 0;
  // Ids run on across steps: with two tools in the first step and three in the second they are 0,
  // 1 and 2, 3, 4. Empty slots use up no id. They are set before the first placing, so a tool's
  // own hook can still replace its id.
  ForEachTool(Steps(), [&id](C_Instrument* tool) { tool->f_SetId(id++); });
  f_ActivInstrument();
}

bool C_InstrumentController::ActivStep(const S_InstrumentGroup& step) {
  bool complete = true;  // a step without tools is complete
  for (size_t i = 0; i < step.c_instruments.size(); ++i) {
    C_Instrument* tool = step.c_instruments[i];
    if (!tool) continue;
    // Slots are matched to tools by index; a tool without a position goes to the plate's origin.
    eng::Vec2 slot = i < step.m_posInstrument.size() ? step.m_posInstrument[i] : eng::Vec2{0, 0};
    complete = tool->f_ActivInstrument(slot);
  }
  return complete;
}

// Safe to repeat within a step: finished tools ignore the placing, and the others are put back on
// the same slots.
void C_InstrumentController::f_ActivInstrument() {
  const S_InstrumentGroup* step = CurrentStep();
  if (!step) {
    eng::Log::Error("tools: no step " + std::to_string(m_step) + " in scenario " + std::to_string(m_idGroupInstrument));
    return;
  }
  if (ActivStep(*step)) {
    f_ActivPlateInstrument(false);
    if (c_tarelka) c_tarelka->f_ResetObj();
    StartRoutine("IENextStep", IENextStep());
    return;
  }
  StartTurn(*step);
}

void C_InstrumentController::StartTurn(const S_InstrumentGroup& step) {
  // Raised first, as the trace and the problem controller below both use the new number.
  ++m_stepProblem;
  eng::EventTrace::Emit("turn", {{"step", m_step}, {"problem", m_stepProblem}});
  C_Targets::Request();
  if (C_ProgressBar::_get) C_ProgressBar::_get->f_ChangeIcon();
  if (C_ProblemController::_get) C_ProblemController::_get->f_SetUsedProblemInstrument(true, m_stepProblem);
  // Only the first unfinished tool speaks; the return ends the loop there.
  for (C_Instrument* tool : step.c_instruments)
    if (tool && !tool->m_done) return tool->f_SetVoice();
}

eng::Routine C_InstrumentController::IENextStep() {
  // Longer than the plate's one-second slide, so the plate is already inactive when it is asked to
  // come back; C_PlateInstrument ignores the request otherwise.
  co_await eng::Seconds{kNextStepWait};
  // Hides the tools of the whole scenario; those of the next step are shown again when they are
  // placed.
  ForEachTool(Steps(), [](C_Instrument* tool) { tool->gameObject().SetActive(false); });
  ++m_step;
  if (CurrentStep()) {
    // The tools are placed before the plate starts to slide in.
    f_ActivInstrument();
    f_ActivPlateInstrument(true);
  } else if (C_MG_Game::_get) {
    C_MG_Game::_get->f_DoneWork();
  }
}

void C_InstrumentController::f_ActivPlateInstrument(bool _activ) {
  if (c_plateInstrument) c_plateInstrument->f_Activ(_activ);
}

void C_InstrumentController::f_ActivTarelka(bool _activ) {
  if (c_tarelka) c_tarelka->f_Activ(_activ);
}

eng::SpritePtr C_InstrumentController::f_GetIconProgress() const {
  const S_InstrumentGroup* step = CurrentStep();
  if (!step || step->c_instruments.empty()) return nullptr;
  size_t pick = 0;
  for (size_t i = 0; i < step->c_instruments.size(); ++i)
    if (step->c_instruments[i] && !step->c_instruments[i]->m_done) {
      pick = i;
      break;
    }
  // With every tool done, pick stays 0 and the first icon is shown; a step with fewer icons than
  // tools gives none.
  return pick < step->ms_icon.size() ? step->ms_icon[pick] : nullptr;
}
