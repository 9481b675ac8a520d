// The game's frame during a treatment, played by the built-in player:
//   BM_TreatmentLogic:   one frame of logic (input, updates, routines), headless, nothing drawn;
//   BM_TreatmentDrawn:   the same frame drawn by the software renderer at 1280x720
//                        (compare with bench_render's floor).
// Each iteration is one frame at 1/60 s; the player keeps treating patients, so
// the frames sampled cover every tool's work.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Autoplay/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "engine/automation/PlayerHook.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "game/Game/C_MG_Game.h"
#include "game/Mananger/C_GameMananger.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Game {
  Game() : screen(1280, 720) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    eng::Screen::SetSize(1280, 720);
    eng::Time::SetFixedStep(kDt);
    eng::Random::Seed(1);
    eng::Input::Attach(engine);
    app::RegisterScenes(engine, app::Options{});
    engine.scenes().LoadSceneNow(app::kPreloaderScene);
    autoplay::AutoPlayer::Install(1);
    eng::PlayerHook::Start(1000000);
    // Into the first treatment.
    while (!(C_GameMananger::_get && C_GameMananger::_get->a_usedLevel == C_MG_Game::_get && C_MG_Game::_get))
      engine.Step(kDt);
  }
  eng::Engine engine;
  eng::Offscreen screen;
};

void BM_TreatmentLogic(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.engine.Step(kDt);
}

void BM_TreatmentDrawn(benchmark::State& state) {
  Game game;
  game.engine.AddHook(eng::FramePhase::Draw, [] { eng::RenderPass::DrawFrame(); });
  for (auto _ : state) game.engine.Step(kDt);
}

BENCHMARK(BM_TreatmentLogic)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_TreatmentDrawn)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace
