#include "engine/render/Rig.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

struct Part {
  GameObject* object;
  std::string parent;
};

Part MakePart(const nlohmann::json& j, GameObject* root) {
  GameObject* o = GameObject::Create(j.at("name").get<std::string>(), root);
  auto pos = j.value("pos", std::vector<float>{0, 0});
  auto scale = j.value("scale", std::vector<float>{1, 1});
  if (pos.size() < 2 || scale.size() < 2) throw std::runtime_error("pos and scale need two numbers");
  o->transform().setLocalPosition({pos[0], pos[1], j.value("z", 0.0f)});
  o->transform().setLocalEulerAngles({0, 0, j.value("rot", 0.0f)});
  o->transform().setLocalScale({scale[0], scale[1], 1});
  if (j.contains("sprite") && j["sprite"].is_string()) {
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Load(j["sprite"].get<std::string>());
    r->sortingOrder = j.value("order", 0);
  }
  return {o, j.value("parent", "")};
}

}  // namespace

GameObject* Rig::Build(const std::string& path, GameObject* parent) {
  auto text = Resources::LoadText(path + ".rig", ".json");
  return text ? FromJson(*text, path, parent) : nullptr;
}

GameObject* Rig::FromJson(const std::string& json, const std::string& path, GameObject* parent) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(json);
    if (!doc.at("parts").is_array()) throw std::runtime_error("parts must be a list");
  } catch (const std::exception& e) {
    Log::Error("rig " + path + ": " + e.what());
    return nullptr;
  }
  World::BuildScope scope(World::Current());
  std::string name = path.substr(path.find_last_of('/') + 1);
  GameObject* root = GameObject::Create(name, parent);
  std::vector<Part> parts;
  std::map<std::string, GameObject*> byName;
  for (const auto& j : doc["parts"]) {
    try {
      Part p = MakePart(j, root);
      byName.emplace(p.object->name(), p.object);
      parts.push_back(p);
    } catch (const std::exception& e) {
      Log::Error("rig " + path + ": a part is skipped: " + e.what());
    }
  }
  // Parents may come after their children in the list.
  for (const Part& p : parts) {
    if (p.parent.empty()) continue;
    auto it = byName.find(p.parent);
    if (it == byName.end() || it->second->transform().IsChildOf(&p.object->transform())) {
      Log::Error("rig " + path + ": part " + p.object->name() + " has no usable parent " + p.parent);
      continue;
    }
    p.object->SetParent(it->second, false);
  }
  return root;
}

}  // namespace eng
