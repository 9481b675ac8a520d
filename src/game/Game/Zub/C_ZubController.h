#pragma once
// The teeth in the open mouth: laid out per patient, handed out to problems
// at random (each tooth once per treatment) or by index to the braces.

#include <vector>

#include "engine/core/Component.h"
#include "game/Character/E_Character.h"
#include "game/Game/Zub/S_ZubInfo.h"
#include "game/Other/Singleton.h"

class C_Zub;

class C_ZubController : public eng::Component, public Singleton<C_ZubController> {
 public:
  void f_Init();
  void f_SetCharacter(E_Character _enum);
  // A random free tooth; nullptr (and an error line) when the pool is empty.
  C_Zub* f_GetZub();
  C_Zub* f_GetBreketZub(int _id);
  // The mouth root with all that hangs in it (teeth, problems, placed tools)
  // shows only while the patient's mouth is open: closed, it would lie across the muzzle.
  void f_ShowMouth(bool _show);

  eng::Transform* mt_trans = nullptr;
  std::vector<C_Zub*> c_zub;
  std::vector<int> l_zubList;
  std::vector<S_ZubInfo> s_zubInfo;  // by E_Character value
};
