#pragma once
// The game scene's root controller: makes sure the SDK exists, lets the SDK
// fader uncover the screen, initialises the game's controllers and opens the
// waiting room. Every later change of level goes through f_ChoiseGame.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/Other/Singleton.h"

class A_Level;
class C_Sound;
class C_UI;
class C_CharacterController;
class C_CharacterControllerGame;
class C_Particle;

class C_GameMananger : public eng::Component, public Singleton<C_GameMananger> {
 public:
  void Awake() override;

  void OnTambroCreate();
  void f_Init();
  // 0: the waiting room, 1: the treatment room.
  void f_ChoiseGame(int _id);
  // The treatment is finished: back to the waiting room, which then invites the parent to rate the app.
  void f_FinishTreatment();
  // Whether the opened waiting room should ask for the rate dialog; asks once.
  static bool f_TakeRateAsk();
  void f_DoneFader();
  void f_InitLevel();
  // The SDK's fade at start-up or the game's own fade is in front of the game:
  // the child cannot see what a touch would hit.
  static bool f_ScreenCovered();

  C_Sound* c_sound = nullptr;
  C_UI* c_ui = nullptr;
  C_CharacterController* c_character = nullptr;
  C_CharacterControllerGame* c_characterGame = nullptr;
  C_Particle* c_particle = nullptr;
  std::vector<A_Level*> a_level;
  A_Level* a_usedLevel = nullptr;
  bool m_sdkFading = false;  // the SDK fader has not yet reported the screen clear
  bool m_rateAsk = false;    // a finished treatment's switch is under way, or its room has not yet asked

 private:
  eng::Routine IEChoiseGame(int _id);
  int LevelIndex(const A_Level* level) const;
};
