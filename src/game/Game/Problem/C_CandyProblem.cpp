/*
 * Shows a sweet at a random tilt and fades its two pictures as one. The work step is inherited and
 * reaches both pictures through the overridden f_SetAlpha. f_Complete hides the sweet once it has
 * faded.
 */
#include "game/Game/Problem/C_CandyProblem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr const char* kHolderName = "CandyParent";
constexpr int kMinTilt = -20, kMaxTilt = 20;  // whole degrees, upper end excluded
}  // namespace

eng::GameObject* C_CandyProblem::f_Holder(eng::GameObject* _parent) {
  // The lookup by name lets all sweets share one holder; when it is found, `_parent` is ignored.
  if (eng::GameObject* holder = eng::GameObject::Find(kHolderName)) return holder;
  return eng::GameObject::Create(kHolderName, _parent);
}

void C_CandyProblem::ShowTarget(bool _show) {
  if (ms_srTarget) ms_srTarget->gameObject().SetActive(_show);
}

void C_CandyProblem::f_Init(eng::Transform*) {
  // Keeps its parent (the holder) and its place in it.
  c_zub = nullptr;
  m_done = false;
  // Makes both pictures opaque again after an earlier fade.
  f_SetAlpha(1.0f);
  Trans().setLocalEulerAngles({0, 0, static_cast<float>(eng::Random::Range(kMinTilt, kMaxTilt))});
  f_ActivCollider(false);
  gameObject().SetActive(false);
  ShowTarget(false);
}

void C_CandyProblem::f_SetUsedProblem() {
  ShowTarget(true);
  gameObject().SetActive(true);
}

void C_CandyProblem::f_SetAlpha(float _alpha) {
  A_FadingProblem::f_SetAlpha(_alpha);
  if (ms_srTarget) ms_srTarget->color = {1, 1, 1, _alpha};
}

void C_CandyProblem::f_Complete() {
  ShowTarget(false);
  gameObject().SetActive(false);
}
