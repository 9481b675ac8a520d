#pragma once
// The game as the benchmarks run it: an offscreen screen of w x h, seed 1,
// the built-in player installed for `treatments`, stepped at the fixed step
// until `ready` holds. Nothing is drawn unless the benchmark draws.

#include <functional>

#include "app/Autoplay/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "engine/automation/Autoplay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Offscreen.h"

namespace bench {

constexpr float kDt = 1.0f / 60.0f;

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
    eng::Autoplay::Start(treatments);
    while (!ready()) engine.Step(kDt);
  }
  eng::Engine engine;
  eng::Offscreen screen;
};

}  // namespace bench
