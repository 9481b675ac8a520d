#pragma once
// A problem in the patient's mouth that a tool fixes. Concrete kinds place
// themselves, take a unit of work each time the held tool hits them, and set
// m_done when solved.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace eng {
class BoxCollider;
}
class C_Zub;

class C_Problem : public eng::Component {
 public:
  virtual void f_Init(eng::Transform* _startParent);
  virtual void f_SetUsedProblem() = 0;
  virtual void f_Work() = 0;
  virtual bool f_WorkBool() { return false; }
  virtual void f_Work(const std::vector<C_Problem*>& /*_zub*/) {}
  virtual void f_SetUsedInstrument(bool _used);
  virtual eng::Routine IEHelp();
  virtual eng::Routine IEWork();
  // A done problem's collider never comes back on.
  virtual void f_ActivCollider(bool _activ);

  // Its kind's name in the trace ("solved" events) and in target names.
  virtual std::string f_ClassName() const = 0;
  // Sets m_done once and reports it to the trace and the progress bar, which
  // counts the rest of the problem's share then, whichever way it was solved.
  void f_SetDone();

  eng::Transform* mt_trans = nullptr;
  eng::BoxCollider* mc_collider = nullptr;
  C_Zub* c_zub = nullptr;
  bool m_done = false;
  int m_traceId = -1;  // its step-problem id, for the trace

 protected:
  eng::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
};
