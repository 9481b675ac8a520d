#pragma once
// Scenes by build index, each a builder function.
//
// LoadScene takes effect at the end of the frame: every object not kept on
// load is destroyed, then the scene's builder runs (Awake calls follow when it
// has built everything).

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Instances.h"

namespace eng {

class World;

class SceneManager {
 public:
  using Builder = std::function<void()>;

  explicit SceneManager(World& world);
  ~SceneManager();
  static SceneManager& Current();

  void RegisterScene(int buildIndex, Builder builder);
  // Loads at the end of the current frame.
  static void LoadScene(int buildIndex);
  // Loads now (start-up, tests).
  void LoadSceneNow(int buildIndex);
  int activeSceneIndex() const { return active_; }
  // Called by the frame loop at the end of each frame.
  void ProcessPendingLoad();

 private:
  World& world_;
  std::map<int, Builder> scenes_;
  std::optional<int> pending_;
  int active_ = -1;
  Instances<SceneManager>::Entry live_{this};
};

}  // namespace eng
