/*
 * Gives the problems common steps for sparks, progress, teeth, fading and hints, and keeps no
 * state of its own. In a fade, FadeStep reports the lost alpha to the bar through Advance, and the
 * caller then stores the new alpha with SetAlpha. StartHint runs a hint under the name IEHelp,
 * which is also the name to stop it by.
 */
#include "game/Game/Problem/ProblemFx.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/C_Particle.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Game/Zub/C_ZubController.h"

namespace problem_fx {
namespace {
constexpr float kFadeSpeed = 0.3f;
}

void Spark(const eng::Transform& at) { Spark(at.position()); }

void Spark(eng::Vec3 world) {
  if (C_Particle::_get) C_Particle::_get->f_SetClik(world.x, world.y);
}

void Solved(const C_Problem& problem) {
  if (C_ProgressBar::_get) C_ProgressBar::_get->f_AddProgress(problem);
}

void Advance(const C_Problem& problem, float value) {
  if (C_ProgressBar::_get) C_ProgressBar::_get->f_SetNewCurve(problem, value);
}

int StepCount() {
  int n = C_ProblemController::_get ? C_ProblemController::_get->f_GetStepProgress() : 1;
  // Callers divide by this, so an empty step counts as 1.
  return n > 0 ? n : 1;
}

C_Zub* FreeTooth(const char* who) {
  C_Zub* zub = C_ZubController::_get ? C_ZubController::_get->f_GetZub() : nullptr;
  // The null is still returned after logging, so callers have to check for it.
  if (!zub) eng::Log::Error(std::string("problems: no tooth for ") + who);
  return zub;
}

eng::Transform& ProblemTrans(C_Problem& problem) { return problem.mt_trans ? *problem.mt_trans : problem.transform(); }

eng::Transform& ToothTrans(C_Zub& zub) { return zub.mt_trans ? *zub.mt_trans : zub.transform(); }

float Alpha(const eng::SpriteRenderer* sr) { return sr ? sr->color.a : 1.0f; }

void SetAlpha(eng::SpriteRenderer* sr, float a) {
  if (sr) sr->color.a = a;
}

float FadeStep(const C_Problem& problem, const eng::SpriteRenderer* sr) {
  float dt = eng::Time::deltaTime();
  float before = Alpha(sr);
  // With alpha 0.5, a frame of 0.1 s and two problems, the result is 0.47 and the bar moves by
  // 0.015. Both ends are held at 0 for the bar, so alpha below 0 earns nothing.
  float a = before - kFadeSpeed * dt;
  // The bar grows as the mark fades, so it is full when the mark is gone.
  Advance(problem, (std::max(before, 0.0f) - std::max(a, 0.0f)) / static_cast<float>(StepCount()));
  // Not clamped, so it can be slightly negative; the sprite itself is unchanged.
  return a;
}

eng::Routine Forever(float k, eng::Curve curve, std::function<void(float value)> set) {
  // There is no exit from this loop, so the routine has to be stopped from outside. The curve and
  // the callback are taken by value and live as long as the routine, but what the callback
  // captures must outlive it too.
  for (;;) co_await eng::TweenCurve(k, curve, set);
}

void StartHint(C_Problem& problem, eng::Routine hint) {
  // For an inactive object the hint is dropped, not kept for later, so activate the object first.
  if (problem.gameObject().activeInHierarchy()) problem.StartRoutine("IEHelp", std::move(hint));
}

}  // namespace problem_fx
