/*
 * Collects the active objects' components that implement I_Target and writes their names and
 * positions as one trace line, when a request is pending and input is unlocked.
 */
#include "game/UI/C_Targets.h"

#include <utility>

#include "engine/automation/TargetLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

eng::Vec3 C_Targets::AreaCentre(const eng::Component& c) {
  auto* box = c.gameObject().GetComponent<eng::BoxCollider>();
  // The box's centre is in local space, so it is transformed to world space.
  return box ? c.transform().TransformPoint(box->center()) : c.transform().position();
}

void C_Targets::EmitIfRequested(bool unlocked) {
  if (s_requested && unlocked) Emit();
  // The request is spent even when input is locked; the next unlock makes a new one.
  s_requested = false;
}

void C_Targets::Emit() {
  if (!eng::EventTrace::enabled()) return;
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  eng::TargetLine::Items items = eng::TargetLine::Items::array();
  for (const auto& object : eng::World::Current().objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& c : object->components()) {
      auto* t = dynamic_cast<I_Target*>(c.get());
      if (t && t->f_IsTarget()) eng::TargetLine::Add(items, t->f_TargetName(), *cam, t->f_TargetPosition());
    }
  }
  eng::TargetLine::Emit(std::move(items));  // the SDK's buttons on screen join the game's
}
