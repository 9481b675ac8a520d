#include "game/UI/C_Targets.h"

#include <algorithm>
#include <cmath>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace {
double Round(float v) { return std::round(v * 1e4) / 1e4; }
}  // namespace

eng::Vec3 C_Targets::AreaCentre(const eng::Component& c) {
  auto* box = c.gameObject().GetComponent<eng::BoxCollider>();
  return box ? c.transform().TransformPoint(box->center()) : c.transform().position();
}

void C_Targets::EmitIfRequested(bool unlocked) {
  if (s_requested && unlocked) Emit();
  s_requested = false;
}

void C_Targets::Emit() {
  if (!eng::EventTrace::enabled()) return;
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  float w = static_cast<float>(std::max(1, eng::Screen::width()));
  float h = static_cast<float>(std::max(1, eng::Screen::height()));
  eng::EventTrace::Fields items = eng::EventTrace::Fields::array();
  for (const auto& object : eng::World::Current().objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& c : object->components()) {
      auto* t = dynamic_cast<I_Target*>(c.get());
      if (!t || !t->f_IsTarget()) continue;
      eng::Vec3 px = cam->WorldToScreenPoint(t->f_TargetPosition());
      float x = px.x / w, y = px.y / h;
      if (x < 0 || x > 1 || y < 0 || y > 1) continue;  // scrolled out of view
      items.push_back({{"name", t->f_TargetName()}, {"x", Round(x)}, {"y", Round(y)}});
    }
  }
  eng::EventTrace::Emit("targets", {{"items", items}});
}
