/*
 * Carries the life of a tool from slot to mouth and back. The touch entry points taking a position
 * do the shared work (trace, eyes, problem switching, sounds) and call the hooks without
 * arguments, which concrete tools override. A release starts IEReturn, which glides the tool to
 * m_startPos, asks whether its problem is solved and, if so, gives the controller the next turn.
 * m_done is the state shared with the controller: once set, the tool is no longer placed on its
 * slot.
 */
#include "game/Game/Instrument/C_Instrument.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"
#include "game/UI/C_TouchController.h"

namespace {
constexpr int kPickUpEffect = 13;
constexpr int kPutDownEffect = 14;
constexpr float kDragZ = -5.0f;
constexpr float kSlotZ = -1.0f;
constexpr float kRayLength = 20.0f;
constexpr float kReturnSpeed = 4.0f;  // 0.25 s
constexpr float kJeleSpeed = 3.0f;
constexpr float kJele = 0.1f;

bool ActivProblemWork(bool activ, int idProblem) {
  return C_ProblemController::_get && C_ProblemController::_get->f_ActivProblemWork(activ, idProblem);
}
}  // namespace

void C_Instrument::TraceTool(const char* op) const {
  eng::EventTrace::Emit("tool", {{"class", f_ClassName()}, {"problem", m_idProblem}, {"op", op}});
}

void C_Instrument::WatchMe(bool watch) {
  auto* characters = C_CharacterControllerGame::_get;
  if (characters && characters->c_usedCharacter) characters->c_usedCharacter->f_WorkEyse(watch ? &Trans() : nullptr);
}

void C_Instrument::f_Down(eng::Vec2) {
  TraceTool("down");
  // A wobble still running would overwrite the full scale set below.
  StopRoutine("IEJele");
  WatchMe(true);
  ActivProblemWork(true, m_idProblem);
  Trans().setLocalScale({1, 1, 1});
  f_Down();
  C_Sound::Other(kPickUpEffect);
}

void C_Instrument::f_Drag(eng::Vec2 _pos) {
  WatchMe(true);
  // The move comes before the hook, so a ray cast there starts from the new position.
  f_Muve(_pos);
  f_Drag();
}

void C_Instrument::f_Up(eng::Vec2) {
  TraceTool("up");
  // The hook runs before the clean-up because a tool may cast its ray on release, as the new tooth
  // does, and needs the problems still switched on.
  f_Up();
  ReleaseCleanUp();
}

// Does not call f_Up, so no glide home starts here; the caller has to start its own return.
void C_Instrument::f_EndDrag(bool unlock) {
  TraceTool("up");
  if (C_TouchController::_get) C_TouchController::_get->f_DoneTouch(unlock);
  ReleaseCleanUp();
}

void C_Instrument::ReleaseCleanUp() {
  WatchMe(false);
  ActivProblemWork(false, m_idProblem);
  C_Sound::Other(kPutDownEffect);
}

void C_Instrument::f_Init() {
  m_done = false;
  gameObject().SetActive(false);
  f_ActivCollider(false);
  SetScale(m_startScale, m_startScale);
}

void C_Instrument::f_ActivCollider(bool _activ) {
  if (mc_collider) mc_collider->enabled = _activ;
}

void C_Instrument::f_Muve(eng::Vec2 _pos) { Trans().setPosition({_pos.x, _pos.y + m_offsetMuve, kDragZ}); }

void C_Instrument::f_Up() { StartRoutine("IEReturn", IEReturn()); }

bool C_Instrument::f_Ray() {
  eng::Vec3 origin = mt_ray ? mt_ray->position() : Trans().position();
  eng::RaycastHit hit;
  // The ray runs along +z for 20 units, so a tip at z -5 reaches z 15. Only the collider it hits
  // is examined: if that has no problem, the touch counts as a miss.
  if (!eng::Physics::Raycast(origin, eng::Vec3{0, 0, 1}, kRayLength, hit)) return false;
  auto* problem = hit.collider->gameObject().GetComponent<C_Problem>();
  if (!problem) return false;
  f_RayDone(problem);
  return true;
}

void C_Instrument::f_RayDone(C_Problem* _problem) { _problem->f_Work(); }

eng::Routine C_Instrument::IEGlideToSlot(std::function<void()> end) {
  f_ActivCollider(false);
  eng::Transform& t = Trans();
  eng::Vec3 from = t.localPosition();
  eng::Curve x = C_Curve::f_GetCurve(from.x, m_startPos.x);
  eng::Curve y = C_Curve::f_GetCurve(from.y, m_startPos.y);
  // The start scale is read from y alone and applied to both axes, so any uneven squeeze is evened
  // out from the first frame.
  eng::Curve scale = C_Curve::f_GetCurve(t.localScale().y, m_startScale);
  co_await eng::Tween(
      kReturnSpeed,
      [&](float p) {
        // z is kept during the glide, so the tool stays at its drag depth until IEReturn puts it
        // exactly on the slot.
        t.setLocalPosition({x.Evaluate(p), y.Evaluate(p), t.localPosition().z});
        float v = scale.Evaluate(p);
        SetScale(v, v);
      },
      std::move(end));
}

eng::Routine C_Instrument::IEReturn() {
  co_await IEGlideToSlot([this] {
    // m_done must be set before the controller is called, since ActivStep asks each tool for it;
    // set later, this tool would be placed and counted as unfinished again.
    m_done = C_ProblemController::_get && C_ProblemController::_get->f_ChekProblem(m_idProblem);
    if (m_done && C_InstrumentController::_get) C_InstrumentController::_get->f_ActivInstrument();
    Trans().setLocalPosition(m_startPos);
    f_ActivCollider(!m_done);
    f_Return();
  });
}

void C_Instrument::f_Return() {
  // The tool may have been hidden by the time it gets here, and then there is nothing to wobble.
  if (gameObject().activeInHierarchy()) StartRoutine("IEJele", IEJele());
}

eng::Routine C_Instrument::IEJele() {
  float s = m_startScale;
  // x and y move in opposite directions: with a start scale of 1, x goes 1, 1.1, 0.9, 1 while y
  // goes 1, 0.9, 1.1, 1.
  eng::Curve x = C_Curve::f_GetCurve(std::vector<float>{s, s + kJele, s - kJele, s});
  eng::Curve y = C_Curve::f_GetCurve(std::vector<float>{s, s - kJele, s + kJele, s});
  co_await eng::Tween(kJeleSpeed, [&](float p) { SetScale(x.Evaluate(p), y.Evaluate(p)); });
}

bool C_Instrument::f_ActivInstrument(eng::Vec2 _pos) {
  // A finished tool is left exactly as it is: not moved, not shown and not made touchable again.
  if (m_done) return true;
  m_startPos = {_pos.x, _pos.y, kSlotZ};
  Trans().setLocalPosition(m_startPos);
  f_ActivCollider(true);
  gameObject().SetActive(true);
  f_ActivInstrument();
  // Read after the hook, so a hook that finishes the tool is reported at once.
  return m_done;
}

eng::Vec3 C_Instrument::f_WorkPoint() const {
  // Repeats the choice made by Trans(), which is not const and cannot be called here.
  return mt_ray ? mt_ray->position() : (mt_trans ? mt_trans->position() : transform().position());
}

bool C_Instrument::f_IsTarget() const {
  return gameObject().activeInHierarchy() && mc_collider && mc_collider->enabled;
}

std::string C_Instrument::f_TargetName() const { return "tool:" + f_ClassName() + "#" + std::to_string(m_idProblem); }

eng::Vec3 C_Instrument::f_TargetPosition() const { return C_Targets::AreaCentre(*this); }
