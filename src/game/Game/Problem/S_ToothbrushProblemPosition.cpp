/*
 * Turns the JSON placement data of a problem into per-tooth arrays and answers lookups by tooth
 * index. f_FromJson walks the list of jaw forms and hands each object to Vectors and Angles, which
 * check an entry before storing it. The lookups go through At, so a list that was missing or
 * rejected gives the neutral pose instead of a half-read table.
 */
#include "game/Game/Problem/S_ToothbrushProblemPosition.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {
// The arrays may differ in length, so each lookup checks its own bounds: with four positions and
// two scales, tooth 2 keeps its position but takes the fallback scale.
template <class T>
T At(const std::vector<T>& list, int i, T fallback) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : fallback;
}

bool IsVec3(const nlohmann::json& v) {
  return v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number();
}

std::vector<eng::Vec3> Vectors(const nlohmann::json& form, const char* key, const std::string& owner) {
  std::vector<eng::Vec3> out;
  auto it = form.find(key);
  if (it == form.end()) return out;
  if (!it->is_array()) {
    eng::Log::Error("scene: " + owner + " placement \"" + key + "\" is not a list");
    return out;
  }
  for (const auto& v : *it) {
    if (!IsVec3(v)) {
      eng::Log::Error("scene: " + owner + " placement \"" + key + "\" has an entry that is not [x, y, z]");
      // The entries read so far are dropped as well. Skipping just the bad one would move the
      // later values onto the wrong teeth, since the place in the list is the tooth index.
      return {};
    }
    out.push_back({v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
  }
  return out;
}

std::vector<float> Angles(const nlohmann::json& form, const std::string& owner) {
  std::vector<float> out;
  auto it = form.find("rotate");
  if (it == form.end()) return out;
  for (const auto& v : it->is_array() ? *it : nlohmann::json::array()) {
    if (!v.is_number()) {
      eng::Log::Error("scene: " + owner + " placement \"rotate\" has an entry that is not a number");
      return {};
    }
    out.push_back(v.get<float>());
  }
  return out;
}
}  // namespace

eng::Vec3 S_ToothbrushProblemPosition::f_Pos(int _idZub) const { return At(m_pos, _idZub, eng::Vec3{0, 0, 0}); }
eng::Vec3 S_ToothbrushProblemPosition::f_Scale(int _idZub) const { return At(m_scale, _idZub, eng::Vec3{1, 1, 1}); }
float S_ToothbrushProblemPosition::f_Rotate(int _idZub) const { return At(m_rotate, _idZub, 0.0f); }

std::vector<S_ToothbrushProblemPosition> S_ToothbrushProblemPosition::f_FromJson(const nlohmann::json& _forms,
                                                                                 const std::string& _owner) {
  std::vector<S_ToothbrushProblemPosition> out;
  if (!_forms.is_array()) {
    // Null passes without a log line, as a scene with no placements.
    if (!_forms.is_null()) eng::Log::Error("scene: " + _owner + " \"positions\" is not a list of jaw forms");
    return out;
  }
  for (const auto& form : _forms) {
    S_ToothbrushProblemPosition record;
    if (form.is_object()) {
      record.m_pos = Vectors(form, "pos", _owner);
      record.m_scale = Vectors(form, "scale", _owner);
      record.m_rotate = Angles(form, _owner);
    } else {
      eng::Log::Error("scene: " + _owner + " has a jaw form placement that is not an object");
    }
    // Pushed even when the form was broken, so a record's index stays that of its jaw form.
    out.push_back(std::move(record));
  }
  return out;
}
