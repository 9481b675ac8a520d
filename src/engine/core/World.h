#pragma once
// Owner of every scene object and component, and of the routine runner.
// Keeps components in creation order: Update and Awake follow that order.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instances.h"
#include "engine/core/Routine.h"

namespace eng {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();

  GameObject* CreateObject(std::string name, GameObject* parent);
  // At the end of the frame; until then the object and its children are skipped by Update and Find.
  void Destroy(GameObject* object);
  GameObject* Find(const std::string& name) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t ComponentCount() const;

  RoutineRunner& routines() { return routines_; }

  // Objects built inside a build scope get their Awake calls when the scope ends,
  // so every component sees the finished object tree.
  void BeginBuild() { ++building_; }
  void EndBuild();
  struct BuildScope {
    explicit BuildScope(World& w) : world(w) { w.BeginBuild(); }
    ~BuildScope() { world.EndBuild(); }
    World& world;
  };

  void UpdateComponents();
  void SendApplicationPause(bool paused);
  // Carries out Destroy calls of this frame.
  void EndOfFrame();
  // Destroys every object not kept on load (scene change).
  void DestroyUnkept();

 private:
  friend class GameObject;
  void Register(Component* c);
  void Unregister(Component* c);
  void AwakePending();
  void MarkDestroyed(GameObject* object);
  void Delete(GameObject* object);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> order_;  // creation order; null where destroyed
  std::vector<GameObject*> pendingDestroy_;
  RoutineRunner routines_;
  int building_ = 0;
  size_t unawoken_ = 0;
  bool orderHasHoles_ = false;
  Instances<World>::Entry live_{this};
};

}  // namespace eng
