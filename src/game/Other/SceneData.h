#pragma once
// Reading the scene's data files and the parameters of its members: JSON by
// resource path and small field readers, used by every builder.
//
// One rule for every reader: a field that is absent, or holds another kind of
// value than the reader's (a string for a number, 3.5 for a count), reads as
// absent and gives the fallback without a word, so data may leave anything
// out. A field of the right kind whose content cannot be used (a count out of
// range, a vector with the wrong number of numbers, a curve without keys) gives
// the fallback too and is logged once, naming the file being read and the
// field. Whole numbers written as 3.0 are integers. A 3-vector may leave out z
// (the fallback's z is used); a 2-vector is exactly [x, y].

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace scene {

using Json = nlohmann::json;

// Names the file whose fields are read while it lives, for the error lines.
class Reading {
 public:
  explicit Reading(std::string file);
  ~Reading();
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
  // The innermost file being read ("scene data" when none is named).
  static const std::string& File();

 private:
  std::string previous_;
};

// The JSON of resource `path` (".json" may be given or not); an empty object
// (logged) when it is missing or not a JSON object.
Json Load(const std::string& path);

float Num(const Json& j, const char* key, float fallback = 0.0f);
int Int(const Json& j, const char* key, int fallback = 0);
// A number of things to make, held within 0..max.
int Count(const Json& j, const char* key, int fallback, int max);
std::string Str(const Json& j, const char* key, const std::string& fallback = "");
bool Flag(const Json& j, const char* key, bool fallback = false);
eng::Vec2 V2(const Json& j, const char* key, eng::Vec2 fallback = {0, 0});
eng::Vec3 V3(const Json& j, const char* key, eng::Vec3 fallback = {0, 0, 0});
// A curve from [[t, v], ...].
eng::Curve CurveOf(const Json& j, const char* key, eng::Curve fallback);
// The field as an array (empty when absent or not one).
const Json& Array(const Json& j, const char* key);
// Entry `k` of the array field `key` (the last one for a larger k); null when absent.
const Json& Nth(const Json& j, const char* key, int k);

// The rig part at `path` under `root`; nullptr and an error line naming `owner` when absent.
eng::GameObject* Part(eng::GameObject& root, const std::string& path, const std::string& owner);
eng::Transform* PartTransform(eng::GameObject& root, const std::string& path, const std::string& owner);
// The part's sprite renderer (nullptr when the part or its renderer is missing).
eng::SpriteRenderer* PartSprite(eng::GameObject& root, const std::string& path, const std::string& owner);

}  // namespace scene
