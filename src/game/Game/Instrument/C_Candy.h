#pragma once
// The candy tool: a round brush with a magnifier. Its turn lays the candy
// holder on the current patient's tongue (and so does the treatment's start,
// so the candy never shows elsewhere); pressed in turn the magnifier opens
// over the tip, and rubbing brushes the candy off.

#include <vector>

#include "game/Game/Instrument/A_BrushInstrument.h"

class C_Candy : public A_BrushInstrument {
 public:
  using C_Instrument::f_Down;
  using C_Instrument::f_Up;
  static constexpr int kLoop = 7;
  static constexpr int kVoiceFirst = 17, kVoiceEnd = 19;  // 17 or 18
  static constexpr float kLupaSpeed = 4.0f;               // scale per second

  C_Candy() : A_BrushInstrument(kLoop) {}
  void f_Init() override;
  void f_SetId(int _idProblem) override;
  void f_ActivInstrument() override;
  void f_Down() override;
  void f_Up() override;
  void f_SetVoice() override;
  void f_ActivLupa(bool _activ);
  std::string f_ClassName() const override { return "C_Candy"; }

  eng::Transform* mt_lupa = nullptr;
  eng::Transform* mt_candyParent = nullptr;
  std::vector<eng::Transform*> mt_parentTongo;  // by E_Character value

 private:
  eng::Routine IEActivLupa(bool _activ);
  void LayOnTongue();
  void SetLupa(float _scale);
};
