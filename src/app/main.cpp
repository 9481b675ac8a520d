// toothyzoo: the game and its SDK in one process.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Gallery.h"
#include "app/Scenes.h"
#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "toothyzoo: %s\n%s", error.c_str(), app::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  if (options->verbose) eng::Log::SetLevel(eng::LogLevel::Debug);
  if (!options->galleryFile.empty()) return app::SaveGallery(options->galleryFile);
  if (!options->eventsFile.empty() && !eng::EventTrace::Open(options->eventsFile)) return 1;

  // Headless runs repeat exactly; a window without --seed plays differently each time.
  uint64_t seed = options->seed.value_or(
      options->app.headless ? 0 : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  eng::Random::Seed(seed);

  int code;
  {
    eng::Engine engine;
    app::RegisterScenes(engine, *options);
    // The application sets the screen size, which the first scene lays out for.
    eng::Application application(options->app);
    engine.scenes().LoadSceneNow(options->demo ? app::kDemoScene : app::kPreloaderScene);
    for (const auto& shot : options->screenshots) application.AddScreenshot(shot.frame, shot.file);
    code = application.Run(engine);
  }
  eng::EventTrace::Close();
  return code;
}
