#pragma once
// All touch input of the game: one finger at a time, the one that first lands
// on a touchable object, which then gets down, drag and up in world space.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/Other/Singleton.h"
#include "game/UI/I_Touch.h"

class C_TouchController : public eng::Component, public Singleton<C_TouchController> {
 public:
  void Awake() override;
  void Update() override;

  // Drops the target without telling it, sets the unlocked flag, forgets the finger.
  void f_DoneTouch(bool _clik);
  // Hands the drag to `_touch` and unlocks input.
  void f_SetTouch(I_Touch* _touch);

  // Touches count: input is unlocked and no fade covers the screen.
  bool f_Listening() const;
  // True while `_touch` is the held target.
  static bool f_Holds(const I_Touch* _touch) { return _get && _touch && _get->c_touch == _touch; }

  // Locks or unlocks input through whichever controller exists (a no-op without one).
  static void Lock() {
    if (_get) _get->f_DoneTouch(false);
  }
  static void Unlock() {
    if (_get) _get->f_DoneTouch(true);
  }

  I_Touch* c_touch = nullptr;
  bool m_clik = false;
  float m_time = 0.0f;
  int m_fingerId = -1;

 private:
  void SetClik(bool clik);
  bool HitTest(eng::Vec2 screen);
  // The followed finger left the screen: its target gets f_Up at `world`.
  void Release(eng::Vec2 world);
  void RunReleaseTimer();
};
