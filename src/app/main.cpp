// toothyzoo: the game and its SDK in one process.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AdInspectorRun.h"
#include "app/Autoplay/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/Configuration.h"
#include "app/Gallery.h"
#include "app/PlacesSheet.h"
#include "app/Scenes.h"
#include "engine/automation/EventTrace.h"
#include "engine/automation/InputScript.h"
#include "engine/automation/PlayerHook.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RasterCache.h"
#include "engine/storage/CacheFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "plugin/DesktopPlugin.h"
#include "plugin_contract/PluginRuntime.h"

namespace {

// Touches land where the game's camera looks.
void UseMainCameraForInput() {
  eng::Input::SetScreenToWorld([](eng::Vec2 s) {
    if (eng::Camera* c = eng::Camera::main()) return c->ScreenToWorldPoint({s.x, s.y, 0});
    return eng::Input::DefaultScreenToWorld(s);
  });
}

// Input from --script and --autoplay; false when the script cannot be read.
bool StartAutomation(eng::Engine& engine, const app::Options& options) {
  if (!options.scriptFile.empty()) {
    auto script = eng::InputScript::Load(options.scriptFile);
    if (!script) return false;
    eng::InputScript::Play(std::move(*script), engine);
  }
  if (options.autoplay > 0) eng::PlayerHook::Start(options.autoplay);
  return true;
}

}  // namespace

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
  eng::RasterCache::SetFolder(eng::CacheFolder::Resolve(options->cacheDir));
  if (!options->eventsFile.empty() && !eng::EventTrace::Open(options->eventsFile)) return 1;
  app::UseConfiguration(*options);
  app::StartAdInspector(*options);

  // Headless runs repeat exactly; a window without --seed plays differently each time.
  uint64_t seed = options->seed.value_or(
      options->app.headless ? 0 : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  eng::Random::Seed(seed);
  if (!options->placesFile.empty()) return app::SavePlacesSheet(options->placesFile);

  int code;
  {
    eng::Engine engine;
    const std::filesystem::path dataFolder = eng::DataFolder::Resolve(options->dataDir);
    eng::Prefs::Open(dataFolder);
    app::OpenPlatformServices(dataFolder);
    // The SDK's plug-in: the desktop's, on the engine's clock.
    desktop::DesktopPlugin plugin(dataFolder, desktop::PluginScript::Load(app::ConfigurationFile(*options)));
    plugin.Attach(engine, options->app.headless);
    contract::PluginRuntime::Install(&plugin);
    eng::Input::Attach(engine);
    UseMainCameraForInput();
    app::RegisterScenes(engine, *options);
    // The application sets the screen size, which the first scene lays out for.
    eng::Application application(options->app);
    engine.scenes().LoadSceneNow(options->demo ? app::kDemoScene : app::kPreloaderScene);
    for (const auto& shot : options->screenshots) application.AddScreenshot(shot.frame, shot.file);
    autoplay::AutoPlayer::Install(seed, options->autoplayAwaitAds);
    if (!StartAutomation(engine, *options)) return 1;
    code = application.Run(engine);
    if (code == 0 && eng::PlayerHook::failed()) code = 1;
    if (!app::FinishAdInspector(*options) && code == 0) code = 1;
    eng::Prefs::Close();  // a normal quit saves the settings
    app::ClosePlatformServices();
    contract::PluginRuntime::Install(nullptr);
  }
  // A trace that could not be written fails the run; play went on without it.
  if (!eng::EventTrace::Close() && code == 0) code = 1;
  return code;
}
