#pragma once
// The treatment room level.

#include "game/Other/A_Level.h"
#include "game/Other/Singleton.h"

class C_Chair;
class C_ProgressBar;
class C_InstrumentController;
class C_ProblemController;
class C_ZubController;

class C_MG_Game : public A_Level, public Singleton<C_MG_Game> {
 public:
  void f_Init() override;
  void f_ActivLevel() override;
  // Leaving the room (the back button, or the end of the treatment) stops
  // everything of the treatment, then closes the level.
  void f_Diactiv() override;
  // The treatment is complete.
  void f_DoneWork();
  eng::Routine IEWorkChairAndTable(bool _activ);

  C_Chair* c_chair = nullptr;
  C_ProgressBar* c_progress = nullptr;
  C_InstrumentController* c_instrument = nullptr;
  C_ProblemController* c_problemController = nullptr;
  C_ZubController* c_zubController = nullptr;

 protected:
  eng::Routine IEActiv() override;
  eng::Routine IEDiactiv() override;

 private:
  eng::Routine IEDoneWork();
};
