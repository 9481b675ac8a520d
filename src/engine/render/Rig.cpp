/*
 * Turns rig text into a tree of objects in two passes. The first creates the parts directly under
 * the root and records them by name; the second moves those that name a parent. A document that
 * cannot be parsed yields no root at all, while a bad part or parent costs just that part or link
 * and a log line.
 */
#include "engine/render/Rig.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonInt.h"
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

// Every field is read before the object is made, so a broken part leaves nothing behind.
Part MakePart(const nlohmann::json& j, GameObject* root) {
  auto name = j.at("name").get<std::string>();
  auto pos = j.value("pos", std::vector<float>{0, 0});
  auto scale = j.value("scale", std::vector<float>{1, 1});
  // Further numbers in either list are ignored.
  if (pos.size() < 2 || scale.size() < 2) throw std::runtime_error("pos and scale need two numbers");
  float z = j.value("z", 0.0f), rot = j.value("rot", 0.0f);
  // A missing or null sprite makes a bare joint, whose order is then not read.
  bool drawn = j.contains("sprite") && j["sprite"].is_string();
  std::string sprite = drawn ? j["sprite"].get<std::string>() : "";
  int order = drawn && j.contains("order")
                  ? JsonInt(j["order"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
                  : 0;
  std::string parent = j.value("parent", "");
  GameObject* o = GameObject::Create(name, root);
  o->transform().setLocalPosition({pos[0], pos[1], z});
  o->transform().setLocalEulerAngles({0, 0, rot});
  o->transform().setLocalScale({scale[0], scale[1], 1});
  if (drawn) {
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Load(sprite);
    r->sortingOrder = order;
  }
  return {o, parent};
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
  // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name; "a/b/Cat" gives
  // "Cat".
  std::string name = path.substr(path.find_last_of('/') + 1);
  GameObject* root = GameObject::Create(name, parent);
  std::vector<Part> parts;
  std::map<std::string, GameObject*> byName;
  for (const auto& j : doc["parts"]) {
    try {
      Part p = MakePart(j, root);
      // emplace keeps the first entry, so when two parts share a name, children hang on the
      // earlier one.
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
    // Refuses a parent that already sits below this part, which would close a loop. If A names B
    // and B names A, A is moved under B first; B's link is then refused and B stays on the root.
    if (it == byName.end() || it->second->transform().IsChildOf(&p.object->transform())) {
      Log::Error("rig " + path + ": part " + p.object->name() + " has no usable parent " + p.parent);
      continue;
    }
    p.object->SetParent(it->second, false);
  }
  return root;
}

}  // namespace eng
