#pragma once
// The icon of the tool whose turn it is, on the progress bar.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace eng {
class SpriteRenderer;
}

class C_ProgressIcon : public eng::Component {
 public:
  void f_Init();
  void f_Activ();
  // Two pulses: the wrong tool was picked.
  void f_SetWorkInstrument();

  eng::Transform* mt_trans = nullptr;
  eng::SpriteRenderer* ms_icon = nullptr;

 private:
  eng::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  void SetScale(float v) { Trans().setLocalScale({v, v, 1.0f}); }
  eng::Routine IEActiv();
  eng::Routine IESetWorkInstrument(bool _again);
};
