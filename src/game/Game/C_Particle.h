#pragma once
// Spark bursts at a touch and the balloons at the end of a treatment.

#include <vector>

#include "engine/core/Component.h"
#include "game/Other/Singleton.h"

class C_Particle : public eng::Component, public Singleton<C_Particle> {
 public:
  void f_Init();
  void f_SetClik(float _x, float _y);
  void f_SetSalute(bool _activ);

  // Sparks hide themselves when their burst has played.
  std::vector<eng::GameObject*> mg_clik;
  eng::GameObject* mg_ballon = nullptr;
};
