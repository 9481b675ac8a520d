#include "engine/platform/AppLifecycle.h"

#include <SDL.h>

#include "engine/audio/AudioDevice.h"
#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlEvents.h"
#include "engine/storage/Prefs.h"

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
  if (paused) {
    Input::pointers().CancelAll();
    // A paused app may be killed without a quit: what is still unsaved goes now.
    Prefs::Save();
  }
  AudioDevice::Suspend(paused);
  engine.SetPaused(paused);
}

void AppLifecycle::HandleWindowEvent(Engine& engine, const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) return;
  bool hides = e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN;
  bool shows = e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
               e.window.event == SDL_WINDOWEVENT_SHOWN;
  if (!hides && !shows) return;
  // Opening a window queues hide and show pairs; the window's present state decides.
  if (SDL_Window* w = SDL_GetWindowFromID(e.window.windowID))
    hides = (SDL_GetWindowFlags(w) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  SetPaused(engine, hides, "window");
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
