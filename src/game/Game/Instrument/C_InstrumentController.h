#pragma once
// The treatment sequence: scenarios of steps, each step a list of tools used
// one after the other from the plate. When a tool's problems are solved the
// next tool has its turn; a finished step sends the plate away and brings
// the next step's tools two seconds later; after the last step the treatment ends.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/Game/Instrument/S_InstrumentGroup.h"
#include "game/Other/Singleton.h"

class C_PlateInstrument;
class C_Tarelka;

class C_InstrumentController : public eng::Component, public Singleton<C_InstrumentController> {
 public:
  void f_Init();
  void f_StartGame();
  void f_ActivInstrument();
  void f_ActivPlateInstrument(bool _activ);
  void f_ActivTarelka(bool _activ);
  eng::SpritePtr f_GetIconProgress() const;

  std::vector<S_InstrumentGroupProblem> s_groupInstrument;
  C_PlateInstrument* c_plateInstrument = nullptr;
  C_Tarelka* c_tarelka = nullptr;
  int m_step = 0;
  int m_stepProblem = -1;
  int m_idGroupInstrument = 0;

 private:
  eng::Routine IENextStep();
  // The steps of the scenario in use (empty when there are none).
  const std::vector<S_InstrumentGroup>& Steps() const;
  const S_InstrumentGroup* CurrentStep() const;
  bool ActivStep(const S_InstrumentGroup& step);
  void StartTurn(const S_InstrumentGroup& step);
};
