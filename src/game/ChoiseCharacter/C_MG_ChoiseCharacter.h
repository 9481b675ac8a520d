#pragma once
// The waiting room level.

#include "game/Character/E_Character.h"
#include "game/Other/A_Level.h"
#include "game/Other/Singleton.h"

class C_BGMuve;

class C_MG_ChoiseCharacter : public A_Level, public Singleton<C_MG_ChoiseCharacter> {
 public:
  void f_Init() override;
  void f_ActivLevel() override;
  void f_Diactiv() override;
  void f_ChoiseCharacter(E_Character _enum);
  // The child took the room: an opening scroll still running stops where the room is.
  void f_TakeRoom();
  // Open and no patient chosen yet: input belongs to the child, not to a walk or a switch.
  static bool f_WaitsForPatient();
  // The room's opening has not reached its unlock yet.
  static bool f_Opening();

  C_BGMuve* c_bg = nullptr;

 protected:
  eng::Routine IEActiv() override;
  eng::Routine IEDiactiv() override;

 private:
  // The greeting, the corner buttons and the unlock that end the opening.
  eng::Routine IEWelcome();
  bool m_scrollIn = false;  // the opening has not reached its welcome
  bool m_waits = false;
  bool m_opening = false;
};
