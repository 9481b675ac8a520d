#pragma once
// The game as the benchmarks run it: an offscreen screen of w x h, seed 1,
// the built-in player installed for `treatments`, stepped at the fixed step
// until `ready` holds, or for at most ten minutes of game time (then `ready()`
// of the game is false and the benchmark reports an error instead of hanging).
// Nothing is drawn unless the benchmark draws.

#include <functional>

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

namespace bench {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kMostFrames = 10 * 60 * 60;

struct PlayedGame {
  PlayedGame(int w, int h, int treatments, const std::function<bool()>& ready) : screen(w, h) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    eng::Screen::SetSize(w, h);
    eng::Time::SetFixedStep(kDt);
    eng::Random::Seed(1);
    eng::Input::Attach(engine);
    app::RegisterScenes(engine, app::Options{});
    engine.scenes().LoadSceneNow(app::kPreloaderScene);
    autoplay::AutoPlayer::Install(1);
    eng::PlayerHook::Start(treatments);
    for (int frame = 0; frame < kMostFrames && !(reached = ready()); ++frame) engine.Step(kDt);
  }
  bool reached = false;
  eng::Engine engine;
  eng::Offscreen screen;
};

}  // namespace bench
