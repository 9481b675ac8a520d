#include "engine/platform/Application.h"

#include <SDL.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlEvents.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Graphics.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Texture.h"

namespace eng {

Application::Application(AppConfig config) : config_(config) { Screen::SetSize(config_.width, config_.height); }

int Application::Run(Engine& engine) {
  Screen::SetSize(config_.width, config_.height);
  int code = config_.headless ? RunHeadless(engine) : RunWindow(engine);
  RemoveHooks(engine);
  AppLifecycle::RunQuitHandlers();
  // A screenshot asked for and not saved fails the run: whoever asked relies on it.
  if (!screenshots_.Report() && code == 0) code = 1;
  return code;
}

void Application::InstallDrawing(Engine& engine) {
  if (config_.headless) {
    // Nobody sees a headless frame: only those saved as screenshots are drawn,
    // so autoplay, soaks and scripted runs go as fast as the game's logic.
    hooks_.push_back(engine.AddHook(FramePhase::Draw, [this, &engine] {
      if (screenshots_.Due(engine.frame())) RenderPass::DrawFrame();
    }));
  } else {
    hooks_.push_back(engine.AddHook(FramePhase::Draw, [] { RenderPass::DrawFrame(); }));
  }
  if (int id = screenshots_.Install(engine)) hooks_.push_back(id);
}

void Application::RemoveHooks(Engine& engine) {
  for (int id : hooks_) engine.RemoveHook(id);
  hooks_.clear();
}

bool Application::LimitReached(const Engine& engine) const {
  if (config_.maxFrames >= 0 && engine.frame() >= config_.maxFrames) return true;
  // A small tolerance: summed float steps land a hair under round figures.
  if (config_.maxSeconds >= 0 && engine.time() >= config_.maxSeconds - 1e-6) return true;
  return false;
}

int Application::RunHeadless(Engine& engine) {
  float dt = config_.fixedDt > 0 ? config_.fixedDt : 1.0f / 60.0f;
  Time::SetFixedStep(dt);
  Offscreen screen(config_.width, config_.height);
  if (!screen.ok()) return 1;
  InstallDrawing(engine);
  // Due times count from the start, so a slow frame is caught up and game time
  // stays with the wall clock instead of falling behind it.
  const double start = FramePacer::Now();
  for (int64_t frames = 1; !engine.quitRequested() && !LimitReached(engine); ++frames) {
    engine.Step(dt);
    if (config_.realtime) FramePacer::SleepUntil(start + double(frames) * dt);
  }
  return 0;
}

// Sound, links, pause on minimise and screen awake need the window's SDL.
void Application::StartWindowServices() {
  AudioDevice::Open();
  UrlOpener::SetHandler(UrlOpener::SystemHandler());
  AppLifecycle::InstallWindowPause();
  AppLifecycle::ApplyKeepScreenOn();
}

void Application::StopWindowServices() {
  UrlOpener::SetHandler(nullptr);
  AudioDevice::Close();
}

int Application::RunWindow(Engine& engine) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
    return 1;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow("Toothy Zoo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width,
                                        config_.height, flags);
  if (!window) {
    Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  Graphics::Attach(renderer);
  // Drawing works in real pixels (high-DPI screens have more than the window's size).
  auto fitScreen = [renderer] {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w > 0 && h > 0) Screen::SetSize(w, h);
  };
  fitScreen();
  int resizeListener = SdlEvents::AddListener([&fitScreen](const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fitScreen();
  });
  InstallDrawing(engine);
  StartWindowServices();
  if (config_.fixedDt > 0) Time::SetFixedStep(config_.fixedDt);

  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = double(SDL_GetPerformanceFrequency());
  while (!engine.quitRequested() && !LimitReached(engine)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) AppLifecycle::Quit(engine, "window");
      SdlEvents::Dispatch(e);
    }
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = config_.fixedDt > 0 ? config_.fixedDt : float(double(now - last) / freq);
    last = now;
    engine.Step(dt);
    SDL_RenderPresent(renderer);
    FramePacer::Pace(double(now) / freq);
  }
  StopWindowServices();
  SdlEvents::RemoveListener(resizeListener);
  Texture::ReleaseRasters();
  Graphics::Attach(nullptr);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace eng
