#pragma once
// A turned tooth waiting for its bracket. When every bracket sits, lines
// join the brackets along the row, the teeth turn straight, stars pop up and
// the treatment ends.

#include "engine/core/Curve.h"
#include "game/Game/Problem/C_Problem.h"

namespace eng {
class LineRenderer;
}

class C_BreketProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  std::string f_ClassName() const override { return "C_BreketProblem"; }
  void f_Init(eng::Transform* _startParent) override;
  void f_SetUsedProblem() override;
  void f_Work() override;
  // The end check, run by every placed bracket.
  void f_Work(const std::vector<C_Problem*>& _zub) override;
  eng::Routine IEWork() override;

  int m_id = 0;  // the tooth index
  float m_startRotate = 0.0f;
  eng::Transform* mt_nextBreket = nullptr;
  eng::LineRenderer* ml_line = nullptr;
  eng::Transform* mt_star = nullptr;

 private:
  eng::Routine IEWaitWork(C_Problem* _first);
  eng::Routine IELine(eng::Curve& x, eng::Curve& y);
  eng::Routine IEStraighten();
  eng::Routine IEStar(eng::Vec3 at);
};
