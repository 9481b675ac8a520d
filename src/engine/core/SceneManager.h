#pragma once
// Scenes by build index, each a builder function; templates by resource path,
// each a factory that builds an object tree.
//
// LoadScene takes effect at the end of the frame: every object not kept on
// load is destroyed, then the scene's builder runs (Awake calls follow when it
// has built everything).

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class World;

class SceneManager {
 public:
  using Builder = std::function<void()>;
  using Factory = std::function<GameObject*()>;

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

  void RegisterTemplate(const std::string& path, Factory factory);
  bool HasTemplate(const std::string& path) const;
  // Builds the template's object tree at `position` (world), under `parent` when given.
  // An unknown path logs an error and returns nullptr.
  static GameObject* Instantiate(const std::string& path, Vec3 position = {}, GameObject* parent = nullptr);

 private:
  World& world_;
  std::map<int, Builder> scenes_;
  std::map<std::string, Factory> templates_;
  std::optional<int> pending_;
  int active_ = -1;
  SceneManager* previous_ = nullptr;
  static inline SceneManager* s_current = nullptr;
};

}  // namespace eng
