#pragma once
// Quit, pause and resume of the application, and keeping the screen awake.
// Pause comes from the window (minimised or hidden) or from an input script;
// it reaches every component's OnApplicationPause, cancels held touches and
// saves the settings.

#include <functional>
#include <string>

union SDL_Event;

namespace eng {

class Engine;

class AppLifecycle {
 public:
  // `by` names the cause in the trace ("script", "window", "game").
  static void Quit(Engine& engine, const std::string& by);
  static void SetPaused(Engine& engine, bool paused, const std::string& by);
  // Run once after the last frame, whatever ended the run (a quit, a frame or time limit): for
  // what must not be lost with the process. A handler registered by an object goes with it.
  static int AddQuitHandler(std::function<void()> handler);
  static void RemoveQuitHandler(int id);
  static void RunQuitHandlers();
  // Window events that pause and resume the current engine; once per process.
  static void InstallWindowPause();
  static void HandleWindowEvent(Engine& engine, const SDL_Event& e);

  static void SetKeepScreenOn(bool on);
  static bool keepScreenOn();
  // SDL turns the screen saver off with its video; a window calls this once it is open.
  static void ApplyKeepScreenOn();
};

}  // namespace eng
