/*
 * Gives the scene builders a usable value whatever a field holds: a key that is absent or of the
 * wrong type yields the fallback instead of an exception. Integers, counts and arrays are checked
 * here, while file loading and the other field types are passed on to the readers shared with the
 * game's members.
 */
#include "app/GameScene/SceneData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Game/Builders/BuildData.h"
#include "game/Game/C_MemberBuild.h"

namespace scene {

// One set of readers for the scene's data: the game's members read their
// parameters with the same ones.

Json Load(const std::string& path) {
  std::string base = path;
  // "a/b.json" becomes "a/b"; a path that is just ".json" is left as it is.
  if (base.size() > 5 && base.compare(base.size() - 5, 5, ".json") == 0) base.resize(base.size() - 5);
  return build_data::LoadJson(base);
}

float Num(const Json& j, const char* key, float fallback) { return member_build::Number(j, key, fallback); }

int Int(const Json& j, const char* key, int fallback) {
  auto it = j.find(key);
  // A number written as 2.0 is not an integer in JSON terms and gives the fallback.
  return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

int Count(const Json& j, const char* key, int fallback, int max) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return fallback;
  // Compared as doubles: the value may lie beyond every integer type.
  double wanted = it->get<double>();
  // With max 64, a wanted 100 is held at 64 and -3 at 0, and both are logged because the held
  // value differs.
  int held = static_cast<int>(std::clamp(wanted, 0.0, double(max)));
  if (wanted != held)
    eng::Log::Error(eng::Log::Cat("scene: \"", key, "\": ", it->dump(), " is outside 0..", max, "; ", held, " used"));
  return held;
}

std::string Str(const Json& j, const char* key, const std::string& fallback) {
  return member_build::Text(j, key, fallback);
}

eng::Vec2 V2(const Json& j, const char* key, eng::Vec2 fallback) { return member_build::Vector2(j, key, fallback); }

eng::Vec3 V3(const Json& j, const char* key, eng::Vec3 fallback) { return build_data::Vector3(j, key, fallback); }

eng::Curve CurveOf(const Json& j, const char* key, eng::Curve fallback) { return build_data::Curve(j, key, fallback); }

const Json& Array(const Json& j, const char* key) {
  // Static, so that the returned reference outlives the call. Otherwise the result points into j
  // and is valid only as long as j is.
  static const Json empty = Json::array();
  auto it = j.find(key);
  return it != j.end() && it->is_array() ? *it : empty;
}

}  // namespace scene
