#pragma once
// The base of every dental tool: picked up from its slot on the plate,
// dragged over the mouth (its tip hit-tests the problems), glides back and
// wobbles when released. Concrete tools fill in the hooks.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/UI/C_Targets.h"
#include "game/UI/I_Touch.h"

namespace eng {
class BoxCollider;
}
class C_Problem;

class C_Instrument : public eng::Component, public I_Touch, public I_Target {
 public:
  void f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  virtual void f_Init();
  virtual void f_SetId(int _idProblem) { m_idProblem = _idProblem; }
  virtual void f_ActivInstrument() {}
  virtual void f_ActivCollider(bool _activ);
  virtual void f_Down() {}
  virtual void f_Muve(eng::Vec2 _pos);
  virtual void f_Drag() {}
  virtual void f_Up();
  virtual bool f_Ray();
  virtual eng::Routine IEReturn();
  virtual eng::Routine IEJele();
  virtual void f_RayDone(C_Problem* _problem);
  virtual void f_Return();
  virtual void f_SetVoice() {}

  // Puts the tool on its slot unless it is done; reports whether it is done.
  bool f_ActivInstrument(eng::Vec2 _pos);

  // The point that does the work, in world space: the tip, or what the tool
  // moves in its place (a cotton piece). The built-in player aims with it.
  virtual eng::Vec3 f_WorkPoint() const;

  // The tool's kind, for the trace and target names.
  virtual std::string f_ClassName() const = 0;
  bool f_IsTarget() const override;
  std::string f_TargetName() const override;
  eng::Vec3 f_TargetPosition() const override;

  eng::Transform* mt_trans = nullptr;
  eng::Transform* mt_ray = nullptr;
  eng::BoxCollider* mc_collider = nullptr;
  float m_offsetMuve = 0.0f;
  float m_startScale = 1.0f;
  eng::Vec3 m_startPos{0, 0, 0};
  int m_idProblem = 0;
  bool m_done = false;

 protected:
  eng::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  void SetScale(float x, float y) { Trans().setLocalScale({x, y, 1.0f}); }
  // Collider off, then a glide back to the slot and the plate scale in 0.25 s; `end` runs at its end.
  eng::Routine IEGlideToSlot(std::function<void()> end);
  void WatchMe(bool watch);
  void TraceTool(const char* op) const;
  // Ends the finger's press from inside the tool's own sequence: the release
  // will not reach the tool, so its clean-up runs here (the trace, the eyes,
  // the problem colliders, the put-down sound). `unlock` false also locks touch input.
  void f_EndDrag(bool unlock);

 private:
  // What every release does after the tool's own release hook.
  void ReleaseCleanUp();
};
