/*
 * Turns one finger's touches into drags, springs, glides and taps on scrollable content. A view
 * drives one Scroll through OnUpdater, which passes a touch from Press through Hold to Release.
 * That driver keeps the finger and the moving flags, while the scroll found under the finger, held
 * in mc_scroll and possibly a different one, has its own content moved. On release that scroll
 * picks in CheckEffect between a spring, stepped by the driver's later OnUpdater calls, and a
 * glide, which runs as the scroll's own coroutine.
 */
#include "sdk/Views/Scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "sdk/Views/TambroViews.h"

namespace {
// The glide's step per frame was tuned at 60 frames a second; it is scaled by frame time from there.
constexpr float kTunedFrameRate = 60;

// Without a views root the easing falls back to a straight line.
float Curve(float t) { return TambroViews::_this() ? TambroViews::_this()->_acLerpScroll().Evaluate(t) : t; }

void SetLocalY(eng::Transform& t, float y) {
  eng::Vec3 p = t.localPosition();
  t.setLocalPosition({p.x, y, p.z});
}

// The scroll a touched box belongs to: its own box, or a button's inside its content.
Scroll* ScrollOf(eng::BoxCollider2D* box) {
  // The walk starts at the box itself and goes up, so the nearest scroll wins when one lies inside
  // another.
  for (eng::Transform* t = box ? &box->transform() : nullptr; t; t = t->parent())
    if (auto* scroll = t->gameObject().GetComponent<Scroll>()) return scroll;
  return nullptr;
}

const eng::Touch* Finger(int id) {
  for (const eng::Touch& t : eng::Input::touches())
    if (t.fingerId == id) return &t;
  return nullptr;
}
}  // namespace

void Scroll::SetPositionStart(float _end) {
  m_pointStart = 0;
  m_pointEnd = _end;
  if (mh_transParentPoint) SetLocalY(*mh_transParentPoint, 0);
  if (mh_transPointTopLeft) SetLocalY(*mh_transPointTopLeft, 0);
  if (mh_transPointBottonRight) SetLocalY(*mh_transPointBottonRight, _end);
}

void Scroll::SetColliderSize(eng::Vec2 _size, eng::Vec2 _offset) {
  if (!mh_colliderScroll) return;
  mh_colliderScroll->setSize(_size);
  mh_colliderScroll->setOffset(_offset);
}

eng::Vec2 Scroll::PointerWorld(eng::Vec2 screen) const {
  // The scroll's own camera goes before the root's; with neither, every screen point maps to (0,
  // 0).
  eng::Camera* camera = m_camera ? m_camera : (TambroViews::_this() ? TambroViews::_this()->_camera() : nullptr);
  if (!camera) return {0, 0};
  eng::Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y};
}

float Scroll::VisibleHeight() const { return mh_colliderScroll ? mh_colliderScroll->size().y : 0; }
// The scroll's position is its top edge: at y 1 with a box 1.6 high the bottom is at -0.6.
float Scroll::Bottom() const { return transform().position().y - VisibleHeight(); }

void Scroll::OnUpdater() {
  // While a spring runs this returns early, so presses are not read until GlueStep reports the end
  // and the drag state is cleared.
  if (m_isMovingAuto) {
    if (mc_scroll && mc_scroll->m_hasGlue && mc_scroll->GlueStep()) return;
    m_isMoving = m_isMovingAuto = false;
    m_collider2D = nullptr;
    mc_scroll = nullptr;
    return;
  }
  if (const eng::Touch* press = eng::Input::PrimaryPress(); press && !mc_scroll && !m_isMoving) {
    finger_ = press->fingerId;
    fingerLast_ = press->position;
    return Press(press->position);
  }
  const eng::Touch* finger = finger_ >= 0 ? Finger(finger_) : nullptr;
  if (!finger) return;
  if (finger->phase == eng::TouchPhase::Ended || finger->phase == eng::TouchPhase::Cancelled) {
    finger_ = -1;
    return Release(finger->position);
  }
  float moved = std::hypot(finger->position.x - fingerLast_.x, finger->position.y - fingerLast_.y);
  fingerLast_ = finger->position;
  Hold(finger->position, moved);
}

void Scroll::Press(eng::Vec2 screen) {
  eng::Vec2 world = PointerWorld(screen);
  m_collider2D = eng::Physics2D::OverlapPoint(world);
  if (!m_collider2D) return;
  m_downPoint = world;
  // A finger landing on a gliding scroll stops it where it is.
  if (Scroll* under = ScrollOf(m_collider2D)) under->StopRoutine("IEGlide");
}

void Scroll::Hold(eng::Vec2 screen, float fingerPixels) {
  if (!m_collider2D) return;
  eng::Vec2 press = PointerWorld(screen);
  if (!m_isMoving) {
    Scroll* under = ScrollOf(m_collider2D);
    if (!under) return;
    float along = under->m_isVertical ? press.y - m_downPoint.y : press.x - m_downPoint.x;
    // Movement counts only along the scroll's own axis. m_downPoint stays at the press, so the
    // first move also makes up the distance spent reaching the threshold.
    if (std::abs(along) <= kDragThreshold) return;
    mc_scroll = under;
    under->m_downPoint = m_downPoint;
    under->m_parentPointDown = under->mh_transParentPoint ? under->mh_transParentPoint->localPosition().y : 0;
    m_isMoving = true;
  }
  float dt = eng::Time::deltaTime();
  // A finger at rest in its last held frame leaves 0 here, and the glide then adds nothing.
  m_touchDelta = dt > 0 ? fingerPixels / dt : 0;
  mc_scroll->MovingY(press);
}

void Scroll::Release(eng::Vec2 screen) {
  eng::Vec2 world = PointerWorld(screen);
  if (!m_isMoving) {
    mc_scroll = nullptr;
    // A press that moved 0.01 up and 0.05 sideways on a vertical scroll is still a tap: 0.01 is
    // within the drag threshold and the distance, about 0.051, is below 0.1.
    if (m_collider2D && std::hypot(world.x - m_downPoint.x, world.y - m_downPoint.y) < kTapDistance)
      if (AButton* button = OwnButtonAt(world)) button->Click(__OnClick);
    m_collider2D = nullptr;
    return;
  }
  mc_scroll->MovingY(world);
  mc_scroll->CheckEffect(m_touchDelta);
  if (mc_scroll->m_hasGlue) {
    m_isMovingAuto = true;
    return;
  }
  m_isMoving = false;
  mc_scroll = nullptr;
  m_collider2D = nullptr;
}

AButton* Scroll::OwnButtonAt(eng::Vec2 world) const {
  eng::BoxCollider2D* hit = eng::Physics2D::OverlapPoint(world);
  if (!hit) return nullptr;
  // Without a named owner the scroll's parent stands in for it; with neither, a button anywhere is
  // accepted.
  const eng::Transform* owner = mh_transOwner ? mh_transOwner : transform().parent();
  if (owner && !hit->transform().IsChildOf(owner)) return nullptr;
  return hit->gameObject().GetComponent<AButton>();
}

// Horizontal scrolls have no move step: the content stays where it is.
void Scroll::MovingY(eng::Vec2 press) {
  if (!m_isVertical || !mh_transParentPoint) return;
  // The direction compares the finger with the press point, not with the last frame, so a drag up
  // that turns back a little still glides up.
  m_forceImpulseForward = press.y < m_downPoint.y ? -1.0f : 1.0f;
  SetLocalY(*mh_transParentPoint, m_parentPointDown + (press.y - m_downPoint.y));
}

// Content whose start hangs below the top edge springs to m_pointStart, an end marker at or below
// the bottom edge allows a glide, and a marker above it springs down to that edge. With m_pointEnd
// -5 and a visible height of 2 the last target is 5 - 2 = 3, which puts the marker at 3 - 5 = -2.
void Scroll::CheckEffect(float fingerSpeed) {
  m_hasGlue = false;
  // Nothing moved a horizontal scroll, so there is nothing to spring back.
  if (!m_isVertical || !mh_transParentPoint || !mh_transPointBottonRight) return;
  float contentY = mh_transParentPoint->localPosition().y;
  if (transform().position().y > mh_transParentPoint->position().y) {
    m_hasGlue = true;
    m_effectTime = 0;
    m_effectPointStart = contentY;
    m_effectPointEnd = m_pointStart;
  } else if (mh_transPointBottonRight->position().y <= Bottom()) {
    StopRoutine("IEGlide");
    StartRoutine("IEGlide", IEGlide(fingerSpeed));
  } else {
    m_hasGlue = true;
    m_effectTime = 0;
    m_effectPointStart = contentY;
    m_effectPointEnd = -m_pointEnd - VisibleHeight();
  }
}

bool Scroll::GlueStep() {
  m_effectTime += eng::Time::deltaTime() * kGlueSpeed;
  float share = std::clamp(Curve(m_effectTime), 0.0f, 1.0f);
  SetLocalY(*mh_transParentPoint, m_effectPointStart + (m_effectPointEnd - m_effectPointStart) * share);
  // At 60 frames a second each step adds about 0.057, so the 18th passes 1. The target is then set
  // exactly, whatever the curve gives at its end.
  if (m_effectTime <= 1) return true;
  SetLocalY(*mh_transParentPoint, m_effectPointEnd);
  m_hasGlue = false;
  return false;
}

eng::Routine Scroll::IEGlide(float fingerSpeed) {
  // A finger at 1600 pixels a second on a screen 1000 high gives 0.02, the content's step per
  // tuned frame before impulse and curve shrink it. CheckEffect has already checked the transforms
  // used below.
  float k = fingerSpeed / float(std::max(1, eng::Screen::height())) / 80.0f;
  float t = 1, impulse = 1;
  co_await eng::NextFrame{};
  for (;;) {
    float dt = co_await eng::FrameTime{};
    t -= dt * kGlideSlowing;
    impulse -= dt;
    eng::Transform& content = *mh_transParentPoint;
    float y = content.localPosition().y + m_forceImpulseForward * impulse * k * Curve(t) * dt * kTunedFrameRate;
    SetLocalY(content, y);
    // The end marker moves with the content, so its world place is read after the step and the
    // content is put back if the marker rose above the bottom edge.
    if (mh_transPointBottonRight->position().y > Bottom()) {
      SetLocalY(content, -mh_transPointBottonRight->localPosition().y - VisibleHeight());
      co_return;
    }
    if (content.localPosition().y < 0) {
      SetLocalY(content, 0);
      co_return;
    }
    if (t <= 0) co_return;
    co_await eng::NextFrame{};
  }
}
