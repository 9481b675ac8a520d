#include "game/UI/C_TouchController.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/UI/C_Targets.h"

namespace {
constexpr float kRayLength = 20.0f;

// A touch's world point on the main camera's plane.
eng::Vec2 TouchWorld(eng::Vec2 screen) {
  eng::Vec3 w = eng::Input::ScreenToWorld(screen);
  return {w.x, w.y};
}
}  // namespace

void C_TouchController::Awake() { Register(this); }

void C_TouchController::SetClik(bool clik) {
  // Every unlock lists what can be touched now, also one that finds input
  // unlocked already: the list goes out with the next frame, when the
  // sequence that unlocked has placed everything.
  if (clik) C_Targets::Request();
  if (clik == m_clik) return;
  m_clik = clik;
  eng::EventTrace::Emit("input", {{"locked", !clik}});
}

void C_TouchController::f_DoneTouch(bool _clik) {
  c_touch = nullptr;
  SetClik(_clik);
  m_fingerId = -1;
}

void C_TouchController::f_SetTouch(I_Touch* _touch) {
  c_touch = _touch;
  SetClik(true);
}

bool C_TouchController::f_Listening() const { return m_clik && !C_GameMananger::f_ScreenCovered(); }

void C_TouchController::Update() {
  // What the child cannot see cannot be touched; the list of it waits as well.
  if (C_GameMananger::f_ScreenCovered()) return;
  C_Targets::EmitIfRequested(m_clik);
  if (!m_clik) return;
  const auto& touches = eng::Input::touches();
  if (touches.empty()) return RunReleaseTimer();
  for (const eng::Touch& t : touches) {
    // A target's handler may lock input or hand the drag over mid-frame.
    if (!m_clik) return;
    switch (t.phase) {
      case eng::TouchPhase::Began:
        if (HitTest(t.position)) m_fingerId = t.fingerId;
        break;
      case eng::TouchPhase::Moved:
      case eng::TouchPhase::Stationary:
        if (t.fingerId == m_fingerId && c_touch) c_touch->f_Drag(TouchWorld(t.position));
        break;
      // A cancel (a system gesture or an overlay took the finger) ends the
      // touch like a lift, so a held tool goes back and the eyes let go of it.
      case eng::TouchPhase::Ended:
      case eng::TouchPhase::Cancelled:
        if (t.fingerId == m_fingerId) Release(TouchWorld(t.position));
        break;
    }
  }
}

void C_TouchController::Release(eng::Vec2 world) {
  m_time = 1.0f;
  if (c_touch) {
    c_touch->f_Up(world);
    c_touch = nullptr;
  }
  m_fingerId = -1;
}

void C_TouchController::RunReleaseTimer() {
  if (m_time > 0.0f) m_time -= 0.5f * eng::Time::deltaTime();
  if (m_time <= 0.0f) {
    c_touch = nullptr;
    m_fingerId = -1;
  }
}

bool C_TouchController::HitTest(eng::Vec2 screen) {
  if (c_touch) return false;
  // The ray starts on the camera's plane and runs into the scene.
  eng::Vec3 world = eng::Input::ScreenToWorld(screen);
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(world, eng::Vec3{0, 0, 1}, kRayLength, hit)) return false;
  auto* target = hit.gameObject().GetComponent<I_Touch>();
  if (!target) return false;
  c_touch = target;
  target->f_Down({world.x, world.y});
  return true;
}
