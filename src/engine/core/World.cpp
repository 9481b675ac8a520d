#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"

namespace eng {

World::World() = default;

World::~World() {
  routines_.Clear();
  order_.clear();
  // Children first, so no object outlives what it points to.
  while (!objects_.empty()) objects_.pop_back();
}

World& World::Current() {
  World* w = Instances<World>::Newest();
  assert(w && "no World exists");
  return *w;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject* go = objects_.back().get();
  if (parent) go->transform().SetParent(&parent->transform(), false);
  return go;
}

void World::Register(Component* c) {
  order_.push_back(c);
  ++unawoken_;
  if (!building_ && c->owner_->activeInHierarchy()) AwakePending();
}

void World::Unregister(Component* c) {
  auto it = std::find(order_.begin(), order_.end(), c);
  if (it != order_.end()) {
    *it = nullptr;
    orderHasHoles_ = true;
  }
  if (!c->awoken_) --unawoken_;
}

void World::EndBuild() {
  if (--building_ == 0) AwakePending();
}

void World::AwakePending() {
  if (building_ || unawoken_ == 0) return;
  // Awake may add components (appended, seen by this loop) or change activity.
  for (size_t i = 0; i < order_.size() && unawoken_ > 0; ++i) {
    Component* c = order_[i];
    if (!c || c->awoken_ || c->destroyed_ || !c->owner_->activeInHierarchy()) continue;
    c->awoken_ = true;
    --unawoken_;
    c->Awake();
  }
}

size_t World::ComponentCount() const {
  return size_t(std::count_if(order_.begin(), order_.end(), [](Component* c) { return c != nullptr; }));
}

void World::UpdateComponents() {
  // Components added during this loop get their first Update next frame.
  size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = order_[i];
    if (c && c->awoken_ && c->enabled && !c->owner_->destroyed_ && c->owner_->activeInHierarchy()) c->Update();
  }
}

void World::SendApplicationPause(bool paused) {
  size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = order_[i];
    if (c && c->awoken_ && c->owner_->activeInHierarchy()) c->OnApplicationPause(paused);
  }
}

GameObject* World::Find(const std::string& name) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name() == name) return o.get();
  return nullptr;
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  MarkDestroyed(object);
}

// Marks the children too, so the frame's queries stay a flag read; each is also
// queued, so one moved out from under the object before the end of the frame still goes.
void World::MarkDestroyed(GameObject* object) {
  object->destroyed_ = true;
  pendingDestroy_.push_back(object);
  for (GameObject* child : object->children())
    if (!child->destroyed_) MarkDestroyed(child);
}

void World::Delete(GameObject* object) {
  object->deleting_ = true;
  // Depth first: children go before their parent.
  for (GameObject* child : object->children()) Delete(child);
  routines_.StopAll(object);
  for (auto& c : object->components_) {
    c->destroyed_ = true;
    Unregister(c.get());
  }
  object->transform().SetParent(nullptr, false);
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [object](const std::unique_ptr<GameObject>& p) { return p.get() == object; });
  if (it != objects_.end()) objects_.erase(it);
}

void World::EndOfFrame() {
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    for (GameObject* o : batch) {
      // A child may already be gone with its parent.
      bool alive = std::any_of(objects_.begin(), objects_.end(),
                               [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
      if (alive) Delete(o);
    }
  }
  if (orderHasHoles_) {
    std::erase(order_, nullptr);
    orderHasHoles_ = false;
  }
}

void World::DestroyUnkept() {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (!o->parent() && !o->keep_) roots.push_back(o.get());
  for (GameObject* r : roots) Delete(r);
  pendingDestroy_.clear();
  EndOfFrame();
}

}  // namespace eng
