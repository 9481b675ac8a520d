/*
 * Implements scene objects as a thin layer over their world, their transform and their components.
 * Parent and child links live in the transform, routines and deferred work in the world, while the
 * object owns its components and its own active flag. A change of that flag is compared with the
 * state of the whole parent chain, and only a real change stops routines or wakes components.
 */
#include "engine/core/GameObject.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object) {
  // Goes to the object's own world, which need not be the current one. Null is ignored.
  if (object) object->world_.Destroy(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parent()) {
    Log::Warning("DontDestroyOnLoad works on root objects only: " + object->name());
    return;
  }
  object->keep_ = true;
}

GameObject* GameObject::Find(const std::string& name) { return World::Current().Find(name); }

GameObject* GameObject::parent() const { return transform_.parent() ? &transform_.parent()->gameObject() : nullptr; }

// Returns a copy, so the caller may reparent children while walking the list.
std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(transform_.children().size());
  for (Transform* t : transform_.children()) out.push_back(&t->gameObject());
  return out;
}

// Follows one name per level: "a/b" takes the first child named a, then its first child named b,
// without trying another a if that fails. An empty path returns the object itself.
GameObject* GameObject::FindChild(const std::string& path) const {
  const GameObject* at = this;
  std::stringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/')) {
    const GameObject* next = nullptr;
    for (Transform* t : at->transform_.children())
      if (t->gameObject().name() == part) {
        next = &t->gameObject();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<GameObject*>(at);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  transform_.SetParent(parent ? &parent->transform() : nullptr, worldPositionStays);
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Has to be read before the flag changes, or the two states could not be compared.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  OnHierarchyActiveChanged(was);
}

void GameObject::OnHierarchyActiveChanged(bool wasActive) {
  if (deleting_) return;
  // Under an inactive parent both states are false, so switching the object's own flag has no
  // effect until the parent is active.
  bool now = activeInHierarchy();
  if (wasActive && !now) DeactivateSubtree();
  if (!wasActive && now) world_.AwakePending();
}

// Children that were inactive already have nothing running.
void GameObject::DeactivateSubtree() {
  world_.routines_.StopAll(this);
  // The object's routines are already stopped here, and its children follow later. OnDeactivate
  // must not attach components to this object, since that could invalidate the loop.
  for (auto& c : components_) c->OnDeactivate();
  for (Transform* t : transform_.children())
    if (t->gameObject().activeSelf_) t->gameObject().DeactivateSubtree();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // Set before the world learns of the component, whose helpers all go through owner_. The object
  // keeps ownership; the world gets only the raw pointer, taken before the move empties `c`.
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  world_.Register(raw);
}

void GameObject::StartRoutine(std::string name, Routine routine) {
  world_.routines_.Start(this, std::move(name), std::move(routine));
}
// Routines are keyed by object and name, not by component, so one component can stop a routine
// that another on the same object started.
void GameObject::StopRoutine(const std::string& name) { world_.routines_.Stop(this, name); }
void GameObject::StopAllRoutines() { world_.routines_.StopAll(this); }
bool GameObject::IsRoutineRunning(const std::string& name) const { return world_.routines_.IsRunning(this, name); }

// Component helpers live here: they need the full object.
Transform& Component::transform() const { return owner_->transform(); }
// owner_ is null until Attach, so none of these helpers may be called from a component's
// constructor.
bool Component::isActiveAndEnabled() const { return enabled && owner_->activeInHierarchy(); }
void Component::StartRoutine(std::string name, Routine routine) {
  owner_->StartRoutine(std::move(name), std::move(routine));
}
void Component::StopRoutine(const std::string& name) { owner_->StopRoutine(name); }
void Component::StopAllRoutines() { owner_->StopAllRoutines(); }
bool Component::IsRoutineRunning(const std::string& name) const { return owner_->IsRoutineRunning(name); }

}  // namespace eng
