#pragma once
// Reading the scene's data files: JSON by resource path, with a clear log line
// and an empty value for a missing or broken file, and small field readers.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace scene {

using Json = nlohmann::json;

// The JSON of resource `path` (".json" may be given or not); an empty object when it cannot be read.
Json Load(const std::string& path);

float Num(const Json& j, const char* key, float fallback = 0.0f);
int Int(const Json& j, const char* key, int fallback = 0);
// A number of things to make: `fallback` when absent or not an integer, else
// held within 0..max (a logged error when it had to be).
int Count(const Json& j, const char* key, int fallback, int max);
std::string Str(const Json& j, const char* key, const std::string& fallback = "");
eng::Vec2 V2(const Json& j, const char* key, eng::Vec2 fallback = {0, 0});
eng::Vec3 V3(const Json& j, const char* key, eng::Vec3 fallback = {0, 0, 0});
// A curve from [[t, v], ...]; `fallback` when the field is absent or broken.
eng::Curve CurveOf(const Json& j, const char* key, eng::Curve fallback);
// The field as an array (empty when absent or not one).
const Json& Array(const Json& j, const char* key);

}  // namespace scene
