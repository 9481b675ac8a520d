#pragma once
// A level of the game. Its scene object is shown only while the level is open.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class A_Level : public eng::Component {
 public:
  // Hides the level's object; safe to repeat. Levels reset their parts, then call this.
  virtual void f_Init();
  // Shows the level's object and starts its opening sequence.
  virtual void f_ActivLevel();
  // Starts the closing sequence.
  virtual void f_Diactiv();

 protected:
  virtual eng::Routine IEActiv() = 0;
  virtual eng::Routine IEDiactiv() = 0;
};
