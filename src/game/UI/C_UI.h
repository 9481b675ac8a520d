#pragma once
// The three corner buttons: their side anchors at the screen edges, showing
// and hiding them, and what a click does (SDK exit confirmation, SDK settings
// behind the parental gate, back to the waiting room). Also asks for the
// SDK's game top when the waiting room opens.

#include <vector>

#include "engine/core/Component.h"
#include "game/Other/Singleton.h"
#include "game/UI/E_Button.h"

class C_Button;

class C_UI : public eng::Component, public Singleton<C_UI> {
 public:
  void f_Init();
  static void f_InitButtons();
  static void f_ActivButton(E_Button _enum, bool _activ);
  static void f_Clik(E_Button _enum);
  static void ShowGameTop();
  // The SDK's rate dialog, if the SDK shows it now. Input stays locked while it is open and
  // comes back with its answer, or with the end of the room's opening if that is later.
  static void AskRate();
  static bool f_RateOpen() { return s_rateOpen; }

  eng::Transform* mt_left = nullptr;
  eng::Transform* mt_right = nullptr;
  std::vector<C_Button*> c_button;  // by E_Button value

 private:
  static void ClikQuit();
  static void ClikSetting();
  static inline bool s_rateOpen = false;
  void PlaceAnchors();
};
