#pragma once
// What a problem does to the treatment around it while it is worked: moves the
// progress bar, bursts sparks, takes a free tooth. Each is a no-op when the
// controller it needs is missing, so a problem also runs in a bare scene.

class C_Problem;
class C_Zub;
namespace eng {
class Transform;
}

namespace problem_feedback {

// Advances the bar's work value by `value` (f_SetNewCurve).
void AddWork(float value);
// One whole progress step with its animation (f_AddProgress).
void AddStep();
// Spark burst at the transform's world position.
void Spark(const eng::Transform& at);
// The number of problems under the current problem id, never below 1.
float StepCount();
// Takes a random free tooth, sets `problem.c_zub` and parents `problem_trans`
// to the tooth (local pose kept as the caller then sets it). Without a free
// tooth the problem stays where it is (the teeth controller logs it).
C_Zub* TakeTooth(C_Problem& problem, eng::Transform& problem_trans);
// The tooth's own transform (its mt_trans when set).
eng::Transform& ToothTransform(C_Zub& zub);

}  // namespace problem_feedback
