/*
 * Moves a pupil one small step per call and keeps it in a square around the eye's middle, so
 * f_Work has to run every frame while there is something to watch.
 */
#include "game/Character/C_Eyes.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kDrift = 0.5f;
constexpr float kRim = 0.04f;
}  // namespace

void C_Eyes::f_Init() { transform().setLocalPosition({0, 0, 0}); }

void C_Eyes::f_Work(const eng::Transform& _target) {
  eng::Transform& t = transform();
  float dt = eng::Time::deltaTime();
  eng::Vec3 target = _target.position();
  // The step follows the target's world position: x = 2 gives 0.5 * 2 = 1 unit per second before
  // the clamp.
  eng::Vec3 step{kDrift * target.x * dt, kDrift * target.y * dt, kDrift * t.position().z * dt};
  t.setPosition(t.position() + t.rotation().Rotate(step));  // along the eye's own axes
  eng::Vec3 local = t.localPosition();
  t.setLocalPosition({std::clamp(local.x, -kRim, kRim), std::clamp(local.y, -kRim, kRim), 0.0f});
}
