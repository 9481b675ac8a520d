#pragma once
// Small services the tools share: the raw hit test from any point, the tray
// and plate, the sequence, and a glide of local x and y. Each does nothing
// when its controller is missing.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace eng {
class GameObject;
class Renderer;
}  // namespace eng
class C_Instrument;
class C_Problem;
class C_Tarelka;

namespace tool_fx {

// The object whose collider a ray from `origin` along +z (20 units) hits first; nullptr for none.
eng::GameObject* RayHit(eng::Vec3 origin);
C_Problem* ProblemOf(eng::GameObject* hit);
// The tray when `hit` is the tray or a part of it.
C_Tarelka* TrayOf(eng::GameObject* hit);
C_Tarelka* Tray();
// Puts `obj` on the tray (registered with it, world place kept); false without a tray.
bool PutOnTray(eng::Transform& obj);
// Where on the tray something settles, up to `spread` off its drop spot (C_Tarelka::f_GetPlace).
eng::Vec2 TrayPlace(float spread);
void SlideTray(bool in);
void SlidePlate(bool in);
// The sequence re-checks the current turn.
void NextTurn();
bool ProblemsDone(int idProblem);
// The problems of problem id `idProblem` in the scenario in use.
std::vector<C_Problem*> ScenarioProblems(int idProblem);
// Which of the current step's tools of the same class `tool` is (0 for the first).
int IndexInStep(const C_Instrument& tool);
// The k-th problem of class T in `problems`, or nullptr.
template <class T>
T* NthOf(const std::vector<C_Problem*>& problems, int k) {
  for (C_Problem* p : problems)
    if (auto* t = dynamic_cast<T*>(p); t && k-- == 0) return t;
  return nullptr;
}
// What a tool takes is drawn over the tool (and so over the tray it is carried
// to, where it stays); `Restore` puts everything taken back in its layer.
struct S_HeldDrawing {
  std::vector<std::pair<eng::Renderer*, int>> saved;
  void Raise(eng::GameObject& held, const eng::GameObject& tool);
  void Restore();
};
// Adds a frame to the time over the tray; true once it is above 0.3 s.
bool TrayWaitOver(float& wait);
// Local x and y of `t` from where they are to `to` at speed k, z kept; `end` runs at the end.
eng::Routine GlideXY(eng::Transform& t, eng::Vec2 to, float k, std::function<void()> end = {});

}  // namespace tool_fx
