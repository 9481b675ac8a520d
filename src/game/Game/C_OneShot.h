#pragma once
// An effect that plays its animation from the start each time its object is
// shown (spark bursts, balloons), and may hide itself when it has played.

#include "engine/core/Component.h"

namespace eng {
class Animator;
}

class C_OneShot : public eng::Component {
 public:
  void Update() override;

  eng::Animator* ma_anim = nullptr;
  bool m_hideWhenDone = true;

 private:
  int64_t lastFrame_ = -2;
  float time_ = 0.0f;
};
