/*
 * Routes quit, pause and screen-awake requests to the engine, the audio device, input and SDL.
 * Window events arrive through a listener on SdlEvents, are reduced to hidden or shown, and end in
 * SetPaused, the same entry other callers use. Quit only asks the engine to stop; the quit
 * handlers run separately, through RunQuitHandlers. The handler list and the keep-awake wish are
 * process-wide and have no locking here.
 */
#include "engine/platform/AppLifecycle.h"

#include <SDL.h>

#include <utility>
#include <vector>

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
std::vector<std::pair<int, std::function<void()>>> g_quitHandlers;
// Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer handler.
int g_nextQuitHandler = 1;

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

int AppLifecycle::AddQuitHandler(std::function<void()> handler) {
  g_quitHandlers.emplace_back(g_nextQuitHandler, std::move(handler));
  return g_nextQuitHandler++;
}

void AppLifecycle::RemoveQuitHandler(int id) {
  std::erase_if(g_quitHandlers, [id](const auto& h) { return h.first == id; });
}

void AppLifecycle::RunQuitHandlers() {
  // A handler may remove itself or another one while they run.
  auto handlers = g_quitHandlers;
  for (auto& [id, handler] : handlers) handler();
}

void AppLifecycle::SetPaused(Engine& engine, bool paused, const std::string& by) {
  // Repeated requests for the same state end here, so a window reported as both minimised and
  // hidden pauses, traces and saves once.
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
  // Moves, resizes, focus changes and the like must not touch the pause state.
  if (!hides && !shows) return;
  // Opening a window queues hide and show pairs; the window's present state decides.
  if (SDL_Window* w = SDL_GetWindowFromID(e.window.windowID))
    hides = (SDL_GetWindowFlags(w) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  // `shows` only lets the event through; a show event for a window that is still minimised
  // therefore pauses. If the window cannot be found, the event's own kind decides.
  SetPaused(engine, hides, "window");
}

void AppLifecycle::InstallWindowPause() {
  static bool installed = false;
  if (installed) return;
  // Set before adding the listener and never cleared, so later calls add no second one.
  installed = true;
  SdlEvents::AddListener([](const SDL_Event& e) {
    if (Engine::HasCurrent()) HandleWindowEvent(Engine::Current(), e);
  });
}

void AppLifecycle::SetKeepScreenOn(bool on) {
  // Remembered even when video is not running yet, so a later ApplyKeepScreenOn can put it into
  // effect.
  g_keepScreenOn = on;
  ApplyKeepScreenOn();
}

bool AppLifecycle::keepScreenOn() { return g_keepScreenOn; }

}  // namespace eng
