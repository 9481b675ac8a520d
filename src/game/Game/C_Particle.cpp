/*
 * Shows effects by switching ready-made objects on and off. f_SetClik takes the first hidden spark
 * from a pool, and a spark is free again once it has hidden itself; with all of them showing, a
 * touch gives only the sound.
 */
#include "game/Game/C_Particle.h"

#include "engine/core/GameObject.h"
#include "game/Mananger/C_Sound.h"

namespace {
constexpr int kSparkEffect = 11;
constexpr int kBalloonEffect = 12;
}  // namespace

void C_Particle::f_Init() {
  Register(this);
  f_SetSalute(false);
  for (eng::GameObject* spark : mg_clik)
    if (spark) spark->SetActive(false);
}

void C_Particle::f_SetClik(float _x, float _y) {
  C_Sound::Other(kSparkEffect);
  for (eng::GameObject* spark : mg_clik) {
    if (!spark || spark->activeSelf()) continue;
    eng::Transform& t = spark->transform();
    t.setPosition({_x, _y, t.position().z});
    spark->SetActive(true);
    return;
  }
}

void C_Particle::f_SetSalute(bool _activ) {
  if (_activ) C_Sound::Other(kBalloonEffect);
  if (mg_ballon) mg_ballon->SetActive(_activ);
}
