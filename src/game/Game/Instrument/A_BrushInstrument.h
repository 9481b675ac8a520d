#pragma once
// A rubbing tool with a brush head that bobs while it brushes a problem
// (1.4 bobs per second, 0.07 high), with its own loop sound.

#include "engine/core/Curve.h"
#include "game/Game/Instrument/A_RubbingInstrument.h"

class A_BrushInstrument : public A_RubbingInstrument {
 public:
  using C_Instrument::f_Drag;
  using C_Instrument::f_Up;
  static constexpr float kBobSpeed = 1.4f;
  static constexpr float kBobPeak = 0.07f;

  void f_Init() override;
  void f_Drag() override;
  void f_Up() override;
  void f_WorkBrush(bool _work);

  eng::Transform* mt_brush = nullptr;
  float m_time = 0.0f;
  eng::Curve ac_work;

 protected:
  // The brush's loop; the emission has no sound of its own.
  explicit A_BrushInstrument(int _brushLoop) : A_RubbingInstrument(-1), m_brushLoop(_brushLoop) {}

 private:
  int m_brushLoop;
};
