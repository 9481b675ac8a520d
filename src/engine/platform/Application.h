#pragma once
// The frame loop of the process: a window (SDL) or headless with a fixed step,
// drawing into an offscreen software renderer.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/automation/Screenshots.h"

namespace eng {

class Engine;

struct AppConfig {
  bool headless = false;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  float fixedDt = 0;       // 0: real frame time in a window, 1/60 s headless
  int64_t maxFrames = -1;  // stop after this many frames (-1: no limit)
  double maxSeconds = -1;  // stop after this much game time (-1: no limit)
  bool realtime = false;   // headless: each frame waits for its time on the wall clock
};

class Application {
 public:
  explicit Application(AppConfig config);
  // Saves frame `frame` (counted from 1) as a PNG.
  void AddScreenshot(int64_t frame, std::string file) { screenshots_.Add(frame, std::move(file)); }
  // Runs frames until quit or a limit; returns the process exit code.
  int Run(Engine& engine);

 private:
  int RunHeadless(Engine& engine);
  int RunWindow(Engine& engine);
  bool LimitReached(const Engine& engine) const;
  // The run's hooks capture this application; they are removed when the run ends.
  void InstallDrawing(Engine& engine);
  void RemoveHooks(Engine& engine);
  static void StartWindowServices();
  static void StopWindowServices();
  AppConfig config_;
  Screenshots screenshots_;
  std::vector<int> hooks_;
};

}  // namespace eng
