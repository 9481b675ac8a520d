#pragma once
// The scene table: build index 0 is the preloader, 1 the game, 2 the drawing demo.

#include "app/CommandLine.h"

namespace eng {
class Engine;
}

namespace app {

constexpr int kPreloaderScene = 0;
constexpr int kGameScene = 1;
constexpr int kDemoScene = 2;  // every kind of drawable (--demo)

void RegisterScenes(eng::Engine& engine, const Options& options);

}  // namespace app
