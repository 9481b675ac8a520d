// A +z ray cast (20 units) among N box colliders spread over a screen-sized
// area, a fifth of them under scaled, rotated parents, at varied depths.
//   BM_RaycastStill:     nothing moved since the last cast (the usual case
//                        within a frame: several casts per touch).
//   BM_RaycastAfterMove: one object moved before every cast, so the cached
//                        world poses are rebuilt each time (the first cast of a frame).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace {

struct Scene {
  explicit Scene(int n) {
    eng::Random::Seed(7);
    eng::GameObject* parent = nullptr;
    for (int i = 0; i < n; ++i) {
      if (i % 5 == 0) {
        parent = eng::GameObject::Create("group");
        parent->transform().setLocalPosition({eng::Random::Range(-1.5f, 1.5f), eng::Random::Range(-0.8f, 0.8f), 0});
        parent->transform().setLocalScale({1.2f, 1.2f, 1});
        parent->transform().setLocalEulerAngles({0, 0, eng::Random::Range(0.0f, 30.0f)});
      }
      auto* go = eng::GameObject::Create("box", i % 5 == 0 ? parent : nullptr);
      go->transform().setLocalPosition(
          {eng::Random::Range(-1.7f, 1.7f), eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-6.0f, 4.0f)});
      go->AddComponent<eng::BoxCollider>(eng::Vec3{0.15f, 0.15f, 0.2f});
      moving = &go->transform();
    }
    for (int i = 0; i < 256; ++i) points.push_back({eng::Random::Range(-1.7f, 1.7f), eng::Random::Range(-1.0f, 1.0f)});
  }
  eng::Engine engine;
  std::vector<eng::Vec2> points;
  eng::Transform* moving = nullptr;
};

void BM_RaycastStill(benchmark::State& state) {
  Scene scene(int(state.range(0)));
  size_t i = 0, hits = 0;
  eng::RaycastHit hit;
  for (auto _ : state) {
    eng::Vec2 p = scene.points[i++ & 255];
    hits += eng::Physics::Raycast({p.x, p.y, -10}, {0, 0, 1}, 20, hit);
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hit_share"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_RaycastStill)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_RaycastAfterMove(benchmark::State& state) {
  Scene scene(int(state.range(0)));
  size_t i = 0, hits = 0;
  eng::RaycastHit hit;
  for (auto _ : state) {
    eng::Vec2 p = scene.points[i++ & 255];
    scene.moving->setLocalPosition({p.y, p.x, 0});
    hits += eng::Physics::Raycast({p.x, p.y, -10}, {0, 0, 1}, 20, hit);
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastAfterMove)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
