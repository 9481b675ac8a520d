// Spark bursts and balloons, as rigs with their animators.

#include "app/GameScene/Build.h"
#include "engine/render/Animator.h"
#include "engine/render/Rig.h"
#include "game/Game/C_OneShot.h"
#include "game/Game/C_Particle.h"

namespace scene {
namespace {

constexpr int kMaxSparks = 64;  // bursts at once; each is a rig of its own

eng::GameObject* Effect(const std::string& path, const std::string& name, eng::GameObject* parent, float z, int order,
                        bool hideWhenDone) {
  eng::GameObject* go = eng::Rig::Build(path, parent);
  if (!go) go = eng::GameObject::Create(name, parent);
  go->setName(name);
  go->transform().setLocalPosition({0, 0, z});
  RaiseOrder(go, order);
  auto* animator = go->AddComponent<eng::Animator>();
  animator->SetController(path);
  auto* shot = go->AddComponent<C_OneShot>();
  shot->ma_anim = animator;
  shot->m_hideWhenDone = hideWhenDone;
  return go;
}

}  // namespace

C_Particle* BuildParticles(eng::GameObject* parent, const Json& game) {
  const Json& data = game.value("particles", Json::object());
  int order = Order(game, "particles");
  float z = Num(data, "z", -7.0f);
  eng::GameObject* go = eng::GameObject::Create("Particles", parent);
  auto* particle = go->AddComponent<C_Particle>();
  int sparks = Count(data, "sparks", 6, kMaxSparks);
  for (int i = 0; i < sparks; ++i)
    particle->mg_clik.push_back(Effect(Str(data, "burst"), "Spark" + std::to_string(i), go, z, order, true));
  // Balloons stay until the next level initialisation hides them.
  particle->mg_ballon = Effect(Str(data, "balloons"), "Balloons", go, z, order, false);
  return particle;
}

}  // namespace scene
