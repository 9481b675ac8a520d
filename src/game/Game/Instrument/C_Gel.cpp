/*
 * Lets the spoon travel while the jar stays put, and turns the first touch of a problem into a
 * locked sequence. f_RayDone ends the drag with input locked, IERayDone squeezes the spoon and
 * does the work, and IEReturn glides it home and checks whether the problem is solved. m_locked
 * records that this tool holds the lock, and a guard in each routine releases it if the routine is
 * cut short. A plain release goes straight to IEReturn without any lock.
 */
#include "game/Game/Instrument/C_Gel.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"
#include "game/UI/C_TouchController.h"

namespace {
constexpr float kDragZ = -5.0f;
constexpr float kDabDip = 0.8f;

// Unlocks input when a dab or return is stopped before its end (the tool
// hidden, the scene closed), so the lock always ends.
struct UnlockOnStop {
  std::function<void()> unlock;
  // Set when the next routine takes over the lock, so this guard's end does not release it in
  // between.
  bool handedOn = false;
  ~UnlockOnStop() {
    if (!handedOn) unlock();
  }
};
}  // namespace

C_Gel::~C_Gel() { Unlock(); }

void C_Gel::Unlock() {
  if (!m_locked) return;  // a plain release locked nothing: leave others' touches alone
  m_locked = false;
  C_TouchController::Unlock();
}

void C_Gel::f_SetSprite(bool _gelActiv, int _idSprite) {
  if (mg_gel) mg_gel->SetActive(_gelActiv);
  // An index out of range or an empty sprite slot keeps the picture the spoon already has.
  if (ms_spoonSr && _idSprite >= 0 && _idSprite < static_cast<int>(ms_sprite.size()) && ms_sprite[_idSprite])
    ms_spoonSr->sprite = ms_sprite[_idSprite];
}

void C_Gel::f_Init() {
  // Routines stop before the reset, or a running dab or glide could move the spoon again
  // afterwards.
  StopAllRoutines();
  Unlock();
  if (mt_spoon) {
    mt_spoon->setLocalPosition(kSpoonRest);
    mt_spoon->setLocalScale({1, 1, 1});  // a dab cut short leaves it squeezed
  }
  f_SetSprite(true, 0);
  m_done = false;
  gameObject().SetActive(false);
  f_ActivCollider(false);
  SetScale(kJarScale, kJarScale);
}

void C_Gel::f_Down() { f_SetSprite(true, 1); }

void C_Gel::f_Muve(eng::Vec2 _pos) {
  // Only the spoon follows the finger; the base version would move the jar.
  if (mt_spoon) mt_spoon->setPosition({_pos.x, _pos.y + m_offsetMuve, kDragZ});
}

void C_Gel::f_RayDone(C_Problem* _problem) {
  // The drag must end first: f_Ray runs on every drag, and another one would start a second dab.
  f_EndDrag(false);
  m_locked = true;
  StartRoutine("IERayDone", IERayDone(_problem));
}

eng::Routine C_Gel::IERayDone(C_Problem* _problem) {
  UnlockOnStop guard{[this] { Unlock(); }};
  eng::Curve dab = C_Curve::f_GetCurve(1.0f, kDabDip, 1.0f, 0.5f);
  co_await eng::TweenCurve(kDabSpeed, dab, [this](float c) {
    if (mt_spoon) mt_spoon->setLocalScale({c, 1, 1});
  });
  C_Sound::Other(kApplyEffect);
  _problem->f_Work();
  f_SetSprite(false, 1);
  // Set before IEReturn starts, as that routine has its own guard and keeps input locked until the
  // spoon is back.
  guard.handedOn = true;
  StartRoutine("IEReturn", IEReturn());
}

eng::Routine C_Gel::IEReturn() {
  UnlockOnStop guard{[this] { Unlock(); }};
  f_ActivCollider(false);
  if (mt_spoon) {
    eng::Transform& spoon = *mt_spoon;
    eng::Vec3 from = spoon.localPosition();
    eng::Curve x = C_Curve::f_GetCurve(from.x, kSpoonRest.x);
    eng::Curve y = C_Curve::f_GetCurve(from.y, kSpoonRest.y);
    co_await eng::Tween(kSpoonSpeed, [&](float p) {
      spoon.setLocalPosition({x.Evaluate(p), y.Evaluate(p), spoon.localPosition().z});
    });
    spoon.setLocalPosition(kSpoonRest);
  }
  // Without a problem controller this is false, so the spoon stays usable.
  m_done = C_ProblemController::_get && C_ProblemController::_get->f_ChekProblem(m_idProblem);
  if (m_done && C_InstrumentController::_get) C_InstrumentController::_get->f_ActivInstrument();
  f_ActivCollider(!m_done);
  f_Return();
}

void C_Gel::f_Return() {
  C_Instrument::f_Return();
  Unlock();
  f_SetSprite(true, 0);
}

eng::Routine C_Gel::IEJele() {
  // The press set the jar's scale to 1; this wobble ends at 0.8 on both axes and so also restores
  // the plate size.
  eng::Curve x = C_Curve::f_GetCurve(std::vector<float>{0.8f, 0.9f, 0.7f, 0.8f});
  eng::Curve y = C_Curve::f_GetCurve(std::vector<float>{0.8f, 0.7f, 0.9f, 0.8f});
  co_await eng::Tween(kWobbleSpeed, [&](float p) { SetScale(x.Evaluate(p), y.Evaluate(p)); });
}

void C_Gel::f_SetVoice() { C_Sound::Voice(eng::Random::Range(kVoiceFirst, kVoiceEnd)); }
