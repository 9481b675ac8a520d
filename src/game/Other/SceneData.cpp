/*
 * Reads typed values out of scene JSON and finds the parts of scene objects. Load yields an object
 * even on failure, and the readers return the caller's fallback for a missing field or one of the
 * wrong kind, so loading code needs no checks of its own. Values of the right kind but a bad range
 * or shape are also logged, under the file name held by the innermost Reading.
 */
#include "game/Other/SceneData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/JsonInt.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"

namespace scene {
namespace {

std::string& CurrentFile() {
  // This text appears in messages while no Reading is alive.
  static std::string file = "scene data";
  return file;
}

void Refuse(const char* key, const Json& value, const std::string& why) {
  eng::Log::Error(eng::Log::Cat("scene: ", Reading::File(), ": \"", key, "\": ", value.dump(), " ", why));
}

// The field's value when it is of the kind `is` accepts, else nullptr.
template <class Is>
const Json* Field(const Json& j, const char* key, Is is) {
  // A value that is not an object has no fields, so the readers can be used on the null that Nth
  // may return.
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it != j.end() && is(*it) ? &*it : nullptr;
}

bool IsWhole(const Json& v) {
  if (v.is_number_integer()) return true;
  if (!v.is_number_float()) return false;
  double d = v.get<double>();
  // Accepts 3.0 as a whole number but not 3.5; the finite test comes first because floor leaves
  // infinity equal to itself.
  return std::isfinite(d) && std::floor(d) == d;
}

bool AllNumbers(const Json& a) {
  return std::all_of(a.begin(), a.end(), [](const Json& v) { return v.is_number(); });
}

}  // namespace

// The outer name is saved before it is replaced, so Readings can nest. They must end in reverse
// order for the right name to come back.
Reading::Reading(std::string file) : previous_(std::move(CurrentFile())) { CurrentFile() = std::move(file); }

Reading::~Reading() { CurrentFile() = std::move(previous_); }

const std::string& Reading::File() { return CurrentFile(); }

Json Load(const std::string& path) {
  std::string base = path;
  // Both "teeth" and "teeth.json" end up as "teeth", since the extension is passed separately.
  if (base.size() > 5 && base.compare(base.size() - 5, 5, ".json") == 0) base.resize(base.size() - 5);
  std::optional<std::string> text = eng::Resources::LoadText(base, ".json");
  // Parsing with exceptions off turns broken text into a discarded value, which fails the object
  // test below just as a missing file does.
  Json j = text ? Json::parse(*text, nullptr, false) : Json();
  if (!j.is_object()) {
    eng::Log::Error("scene: " + base + ".json is missing or not a JSON object");
    return Json::object();
  }
  return j;
}

float Num(const Json& j, const char* key, float fallback) {
  const Json* v = Field(j, key, [](const Json& x) { return x.is_number(); });
  return v ? v->get<float>() : fallback;
}

int Int(const Json& j, const char* key, int fallback) {
  const Json* v = Field(j, key, IsWhole);
  if (!v) return fallback;
  // Compared as doubles: the value may lie beyond every integer type.
  double wanted = v->get<double>();
  // The test must precede the cast, because converting a double outside the range of int is
  // undefined. A value of 3e9 is logged and the fallback returned.
  if (wanted < double(std::numeric_limits<int>::min()) || wanted > double(std::numeric_limits<int>::max())) {
    Refuse(key, *v, eng::Log::Cat("is beyond an integer; ", fallback, " used"));
    return fallback;
  }
  return static_cast<int>(wanted);
}

int Count(const Json& j, const char* key, int fallback, int max) {
  const Json* v = Field(j, key, IsWhole);
  if (!v) return fallback;
  double wanted = v->get<double>();
  // Unlike Int, a number out of range does not bring the fallback: what JsonInt returns for 0..max
  // is used, and any difference from the file's number is logged.
  int held = eng::JsonInt(*v, 0, max);
  if (wanted != held) Refuse(key, *v, eng::Log::Cat("is outside 0..", max, "; ", held, " used"));
  return held;
}

std::string Str(const Json& j, const char* key, const std::string& fallback) {
  const Json* v = Field(j, key, [](const Json& x) { return x.is_string(); });
  return v ? v->get<std::string>() : fallback;
}

bool Flag(const Json& j, const char* key, bool fallback) {
  const Json* v = Field(j, key, [](const Json& x) { return x.is_boolean(); });
  return v ? v->get<bool>() : fallback;
}

eng::Vec2 V2(const Json& j, const char* key, eng::Vec2 fallback) {
  const Json* v = Field(j, key, [](const Json& x) { return x.is_array(); });
  if (!v) return fallback;
  // A field that is no array falls back silently; an array of the wrong length or content is
  // logged as well.
  if (v->size() != 2 || !AllNumbers(*v)) {
    Refuse(key, *v, "is not [x, y]; the default used");
    return fallback;
  }
  return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

eng::Vec3 V3(const Json& j, const char* key, eng::Vec3 fallback) {
  const Json* v = Field(j, key, [](const Json& x) { return x.is_array(); });
  if (!v) return fallback;
  if (v->size() < 2 || v->size() > 3 || !AllNumbers(*v)) {
    Refuse(key, *v, "is not [x, y] or [x, y, z]; the default used");
    return fallback;
  }
  // With two numbers, z comes from the fallback: [1, 2] and a fallback z of 5 give (1, 2, 5).
  return {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() > 2 ? (*v)[2].get<float>() : fallback.z};
}

eng::Curve CurveOf(const Json& j, const char* key, eng::Curve fallback) {
  const Json* v = Field(j, key, [](const Json& x) { return x.is_array(); });
  if (!v) return fallback;
  eng::Curve curve;
  // Malformed keys are skipped and the rest kept, so [[0, 1], [2], [1, 0]] gives a curve of two
  // keys. Only when no key is left, as with an empty array, is the field refused.
  for (const Json& k : *v)
    if (k.is_array() && k.size() == 2 && AllNumbers(k)) curve.AddKey(k[0].get<float>(), k[1].get<float>());
  if (curve.empty()) {
    Refuse(key, *v, "is not a curve [[t, v], ...]; the default used");
    return fallback;
  }
  return curve;
}

const Json& Array(const Json& j, const char* key) {
  // Static, so the returned reference stays valid when the field is absent. Otherwise the
  // reference points into j, which must outlive its use.
  static const Json empty = Json::array();
  const Json* v = Field(j, key, [](const Json& x) { return x.is_array(); });
  return v ? *v : empty;
}

const Json& Nth(const Json& j, const char* key, int k) {
  static const Json none;
  const Json& all = Array(j, key);
  if (all.empty()) return none;
  // The index is clamped to the list: with three entries, -1 gives the first and 7 the last. The
  // empty case has to return earlier, because size() - 1 would wrap round.
  return all[std::min(static_cast<size_t>(std::max(k, 0)), all.size() - 1)];
}

eng::GameObject* Part(eng::GameObject& root, const std::string& path, const std::string& owner) {
  eng::GameObject* part = root.FindChild(path);
  // Names the owner and the path, since the caller gets nothing but a null pointer and has to cope
  // with it.
  if (!part) eng::Log::Error("scene: " + owner + " has no part " + path);
  return part;
}

eng::Transform* PartTransform(eng::GameObject& root, const std::string& path, const std::string& owner) {
  eng::GameObject* part = Part(root, path, owner);
  return part ? &part->transform() : nullptr;
}

eng::SpriteRenderer* PartSprite(eng::GameObject& root, const std::string& path, const std::string& owner) {
  eng::GameObject* part = Part(root, path, owner);
  // Part has already logged a missing part, so null is passed on without a second message.
  return part ? part->GetComponent<eng::SpriteRenderer>() : nullptr;
}

}  // namespace scene
