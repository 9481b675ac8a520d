#pragma once
// A scene object: a name, an active flag, a transform in a hierarchy and components.
// Objects and their components are owned by the World; Destroy is carried out
// at the end of the frame.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class World;

class GameObject {
 public:
  // Creates an object in the current world, under `parent` (local pose zero) or at the root.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Destroys the object and its children at the end of the frame.
  static void Destroy(GameObject* object);
  // Keeps a root object (and its children) when another scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  // First object with this name, active or not, in creation order.
  static GameObject* Find(const std::string& name);

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const;
  std::vector<GameObject*> children() const;
  // Child by path of names ("Body/Head"); nullptr when absent.
  GameObject* FindChild(const std::string& path) const;
  void SetParent(GameObject* parent, bool worldPositionStays = true);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Deactivating stops the routines hosted on this object and its children and
  // tells their components (OnDeactivate).
  void SetActive(bool active);
  // Destroyed this frame, itself or with a parent: gone at the end of the frame.
  bool destroyed() const { return destroyed_; }
  bool keptOnLoad() const { return keep_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* ch : transform_.children()) ch->gameObject().GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    GetComponentsInChildren(all, includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Timed sequences hosted on this object.
  void StartRoutine(std::string name, Routine routine);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();
  bool IsRoutineRunning(const std::string& name) const;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  GameObject(World& world, std::string name);
  void Attach(std::unique_ptr<Component> c);
  void OnHierarchyActiveChanged(bool wasActive);
  void DeactivateSubtree();

  World& world_;
  std::string name_;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool keep_ = false;
  bool deleting_ = false;  // being taken apart: no more activity changes
};

}  // namespace eng
