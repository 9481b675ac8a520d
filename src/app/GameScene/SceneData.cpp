#include "app/GameScene/SceneData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace scene {

Json Load(const std::string& path) {
  std::string base = path;
  if (base.size() > 5 && base.compare(base.size() - 5, 5, ".json") == 0) base.resize(base.size() - 5);
  auto text = eng::Resources::LoadText(base, ".json");
  if (!text) return Json::object();
  Json j = Json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    eng::Log::Error("scene: " + base + ".json is not a JSON object");
    return Json::object();
  }
  return j;
}

float Num(const Json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

int Int(const Json& j, const char* key, int fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string Str(const Json& j, const char* key, const std::string& fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

namespace {
bool Numbers(const Json& a, size_t n) {
  if (!a.is_array() || a.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (!a[i].is_number()) return false;
  return true;
}
}  // namespace

eng::Vec2 V2(const Json& j, const char* key, eng::Vec2 fallback) {
  auto it = j.find(key);
  if (it == j.end() || !Numbers(*it, 2)) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

eng::Vec3 V3(const Json& j, const char* key, eng::Vec3 fallback) {
  auto it = j.find(key);
  if (it == j.end() || !Numbers(*it, 2)) return fallback;
  float z = it->size() > 2 && (*it)[2].is_number() ? (*it)[2].get<float>() : fallback.z;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), z};
}

eng::Curve CurveOf(const Json& j, const char* key, eng::Curve fallback) {
  const Json& keys = Array(j, key);
  if (keys.empty()) return fallback;
  eng::Curve curve;
  for (const Json& k : keys) {
    if (!Numbers(k, 2)) {
      eng::Log::Error(std::string("scene: a key of curve ") + key + " is not [time, value]");
      return fallback;
    }
    curve.AddKey(k[0].get<float>(), k[1].get<float>());
  }
  return curve;
}

const Json& Array(const Json& j, const char* key) {
  static const Json empty = Json::array();
  auto it = j.find(key);
  return it != j.end() && it->is_array() ? *it : empty;
}

}  // namespace scene
