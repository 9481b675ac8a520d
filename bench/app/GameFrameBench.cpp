// The game's frame during a treatment, played by the built-in player:
//   BM_TreatmentLogic:   one frame of logic (input, updates, routines), headless, nothing drawn;
//   BM_TreatmentDrawn:   the same frame drawn by the software renderer at 1280x720
//                        (compare with bench_render's floor).
// Each iteration is one frame at 1/60 s; the player keeps treating patients, so
// the frames sampled cover every tool's work.
#include <benchmark/benchmark.h>

#include "PlayedGame.h"
#include "engine/render/RenderPass.h"
#include "game/Game/C_MG_Game.h"
#include "game/Mananger/C_GameMananger.h"

namespace {

// In the first treatment.
struct Game : bench::PlayedGame {
  Game()
      : PlayedGame(1280, 720, 1000000, [] {
          return C_GameMananger::_get && C_GameMananger::_get->a_usedLevel == C_MG_Game::_get && C_MG_Game::_get;
        }) {}
};

void BM_TreatmentLogic(benchmark::State& state) {
  Game game;
  if (!game.reached) return state.SkipWithError("no treatment began");
  for (auto _ : state) game.engine.Step(bench::kDt);
}

void BM_TreatmentDrawn(benchmark::State& state) {
  Game game;
  if (!game.reached) return state.SkipWithError("no treatment began");
  game.engine.AddHook(eng::FramePhase::Draw, [] { eng::RenderPass::DrawFrame(); });
  for (auto _ : state) game.engine.Step(bench::kDt);
}

BENCHMARK(BM_TreatmentLogic)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_TreatmentDrawn)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace
