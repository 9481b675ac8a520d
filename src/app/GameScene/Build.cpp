/*
 * Creates a child object with a sprite renderer, placed relative to its parent.
 */
#include "app/GameScene/Build.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace scene {

eng::GameObject* SpriteObject(const std::string& name, eng::GameObject* parent, const std::string& sprite,
                              eng::Vec3 localPos, int order) {
  eng::GameObject* go = eng::GameObject::Create(name, parent);
  go->transform().setLocalPosition(localPos);
  auto* sr = go->AddComponent<eng::SpriteRenderer>();
  // With an empty name nothing is loaded, but the object still gets its renderer and order.
  if (!sprite.empty()) sr->sprite = eng::Sprite::Load(sprite);
  sr->sortingOrder = order;
  return go;
}

}  // namespace scene
