#pragma once
// A content container the user drags vertically with a finger. Let go past
// its start or end, it springs back ("glue", 1 / 3.4 s); let go inside, it
// glides on with the finger's speed and slows down, by frame time, until it
// stops or meets an end; a finger landing on it stops the glide. A drag may
// start on the scroll's box or on a button inside its content. A press that
// does not drag taps the button under it, if that button belongs to the
// owning view. The owning view calls OnUpdater every frame in place of its hit test.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "sdk/Views/Screens/Common/AButton.h"

namespace eng {
class BoxCollider2D;
class Camera;
class Transform;
}  // namespace eng

class Scroll : public eng::Component {
 public:
  static constexpr float kDragThreshold = 0.013f;
  static constexpr float kTapDistance = 0.1f;
  static constexpr float kGlueSpeed = 3.4f;
  static constexpr float kGlideSlowing = 1.22f;

  eng::Camera* m_camera = nullptr;
  bool m_isVertical = true;
  eng::BoxCollider2D* mh_colliderScroll = nullptr;
  eng::Transform* mh_transParentPoint = nullptr;
  eng::Transform* mh_transPointTopLeft = nullptr;
  eng::Transform* mh_transPointBottonRight = nullptr;
  eng::Transform* mh_transOwner = nullptr;  // the owning view: only its buttons are tapped

  bool _isVertical() const { return m_isVertical; }
  void Init(::OnClick _onClick) { __OnClick = std::move(_onClick); }
  // Content to its start; `_end` is the end marker's place (negative: the content runs down).
  void SetPositionStart(float _end);
  void SetColliderSize(eng::Vec2 _size, eng::Vec2 _offset);
  void OnUpdater();

  bool isMoving() const { return m_isMoving; }
  bool isGluing() const { return m_isMovingAuto; }
  bool isGliding() const { return IsRoutineRunning("IEGlide"); }

 private:
  eng::Vec2 PointerWorld(eng::Vec2 screen) const;
  float VisibleHeight() const;
  float Bottom() const;
  void Press(eng::Vec2 screen);
  void Hold(eng::Vec2 screen, float fingerPixels);
  void Release(eng::Vec2 screen);
  void MovingY(eng::Vec2 press);
  void CheckEffect(float fingerSpeed);
  bool GlueStep();
  eng::Routine IEGlide(float fingerSpeed);
  AButton* OwnButtonAt(eng::Vec2 world) const;

  ::OnClick __OnClick;
  float m_pointStart = 0, m_pointEnd = 0;
  eng::Vec2 m_downPoint{0, 0};
  float m_parentPointDown = 0;  // content y when the drag started
  eng::BoxCollider2D* m_collider2D = nullptr;
  Scroll* mc_scroll = nullptr;
  bool m_isMoving = false, m_isMovingAuto = false;
  bool m_hasGlue = false;
  float m_touchDelta = 0;           // finger speed, screen pixels per second
  float m_forceImpulseForward = 1;  // -1 down, +1 up
  float m_effectPointStart = 0, m_effectPointEnd = 0, m_effectTime = 0;
  int finger_ = -1;             // the finger that went down on the scroll
  eng::Vec2 fingerLast_{0, 0};  // its screen position in the previous frame
};
