#pragma once
// Small services the problems share: sparks, progress, teeth, fading and the
// endless hint pulses. Each reaches its controller through `_get` and does
// nothing when that controller is missing, so a problem works in any scene.

#include <functional>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace eng {
class SpriteRenderer;
}
class C_Problem;
class C_Zub;

namespace problem_fx {

// Spark burst at the world position of `at`.
void Spark(const eng::Transform& at);
void Spark(eng::Vec3 world);
// `problem` is solved: the bar counts the rest of its share.
void Solved(const C_Problem& problem);
// Work on `problem` moves the bar's work value by `value` (up to its share).
void Advance(const C_Problem& problem, float value);
// N, the number of problems under the current problem id (at least 1).
int StepCount();
// A free tooth of the teeth controller, or nullptr (logged) for `who`.
C_Zub* FreeTooth(const char* who);
// The problem's own object (its mt_trans when set).
eng::Transform& ProblemTrans(C_Problem& problem);
// The tooth's own object (its mt_trans when set).
eng::Transform& ToothTrans(C_Zub& zub);
// The sprite's alpha after one fading work call on `problem`: alpha - 0.3 x
// frame time; the bar advances by frame time x (1 - a) / N.
float FadeStep(const C_Problem& problem, const eng::SpriteRenderer* sr);
void SetAlpha(eng::SpriteRenderer* sr, float a);
float Alpha(const eng::SpriteRenderer* sr);
// Runs `curve` at speed k again and again until stopped.
eng::Routine Forever(float k, eng::Curve curve, std::function<void(float value)> set);

}  // namespace problem_fx
