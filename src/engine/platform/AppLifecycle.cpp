#include "engine/platform/AppLifecycle.h"

#include <SDL.h>

#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlEvents.h"

namespace eng {
namespace {
bool g_keepScreenOn = false;

}  // namespace

void AppLifecycle::ApplyKeepScreenOn() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // the window applies it when it opens
  if (g_keepScreenOn)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void AppLifecycle::Quit(Engine& engine, const std::string& by) {
  EventTrace::Emit("quit", {{"by", by}});
  engine.RequestQuit();
}

void AppLifecycle::SetPaused(Engine& engine, bool paused, const std::string& by) {
  if (engine.paused() == paused) return;
  EventTrace::Emit("pause", {{"paused", paused}, {"by", by}});
  Log::Info(std::string(paused ? "application paused by " : "application resumed by ") + by);
  if (paused) Input::pointers().CancelAll();
  engine.SetPaused(paused);
}

void AppLifecycle::HandleWindowEvent(Engine& engine, const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetPaused(engine, true, "window"); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetPaused(engine, false, "window"); break;
    default: break;
  }
}

void AppLifecycle::InstallWindowPause() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  SdlEvents::AddListener([](const SDL_Event& e) {
    if (Engine::HasCurrent()) HandleWindowEvent(Engine::Current(), e);
  });
}

void AppLifecycle::SetKeepScreenOn(bool on) {
  g_keepScreenOn = on;
  ApplyKeepScreenOn();
}

bool AppLifecycle::keepScreenOn() { return g_keepScreenOn; }

}  // namespace eng
