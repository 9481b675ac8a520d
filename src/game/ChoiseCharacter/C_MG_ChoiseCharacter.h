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

  C_BGMuve* c_bg = nullptr;

 protected:
  eng::Routine IEActiv() override;
  eng::Routine IEDiactiv() override;
};
