#pragma once
// The scene table: build index 0 is the preloader, 1 the game.

#include "app/CommandLine.h"

namespace eng {
class Engine;
}

namespace app {

constexpr int kPreloaderScene = 0;
constexpr int kGameScene = 1;

void RegisterScenes(eng::Engine& engine, const Options& options);

}  // namespace app
