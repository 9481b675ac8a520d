#pragma once
// One frame: poll the network and input -> Update of every active, enabled component in creation
// order -> resume the routines that are due, in start order -> draw -> end of
// frame (destroys, scene loads, screenshots). Platform layers plug into the
// phases through hooks.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Instances.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace eng {

enum class FramePhase { Input, AfterRoutines, Draw, EndOfFrame };

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent() { return Instances<Engine>::Newest() != nullptr; }

  World& world() { return world_; }
  SceneManager& scenes() { return scenes_; }

  // Runs one frame of `delta` seconds.
  void Step(float delta);
  // This engine's clock: the frame in progress (1 during the first), the summed
  // frame times and the time of the frame in progress.
  int64_t frame() const { return frame_; }
  double time() const { return time_; }
  float delta() const { return delta_; }
  // Pause or resume reaches every component's OnApplicationPause.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  using Hook = std::function<void()>;
  int AddHook(FramePhase phase, Hook hook);
  void RemoveHook(int id);

  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

 private:
  void RunHooks(FramePhase phase);
  // First, so the engine stays current while its world is taken apart.
  Instances<Engine>::Entry live_{this};
  struct HookEntry {
    int id;
    FramePhase phase;
    Hook hook;
  };
  World world_;
  SceneManager scenes_{world_};
  std::vector<HookEntry> hooks_;
  int nextHook_ = 1;
  int64_t frame_ = 0;
  double time_ = 0;
  float delta_ = 0;
  bool paused_ = false;
  bool quit_ = false;
};

}  // namespace eng
