/*
 * Turns animation JSON into a controller that is read-only for its users, and shares it by path.
 * Load fetches the text and hands it to Parse, which builds states, tracks and triggers and
 * reports failure as null with a message. Animators then look up states and trigger targets by
 * name.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {
namespace {

const std::map<std::string, AnimProperty>& Properties() {
  static const std::map<std::string, AnimProperty> m = {
      {"position.x", AnimProperty::PositionX}, {"position.y", AnimProperty::PositionY},
      {"position.z", AnimProperty::PositionZ}, {"rotation.z", AnimProperty::RotationZ},
      {"scale", AnimProperty::Scale},          {"scale.x", AnimProperty::ScaleX},
      {"scale.y", AnimProperty::ScaleY},       {"color.a", AnimProperty::ColorA},
      {"sprite", AnimProperty::Sprite}};
  return m;
}

AnimTrack ReadTrack(const nlohmann::json& j) {
  AnimTrack t;
  t.target = j.value("target", "");
  // Throws on an unknown or missing property; Parse catches it, so one bad track rejects the whole
  // controller.
  auto p = Properties().find(j.at("property").get<std::string>());
  if (p == Properties().end()) throw std::runtime_error("unknown property " + j.at("property").get<std::string>());
  t.property = p->second;
  if (t.property == AnimProperty::Sprite) {
    for (auto& f : j.at("frames")) t.frames.emplace_back(f.at(0).get<float>(), f.at(1).get<std::string>());
    // Animator::ApplyTrack needs the frames in time order. The stable sort keeps file order for
    // equal times, so of two frames at 0.5 the later one in the file is shown.
    std::stable_sort(t.frames.begin(), t.frames.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  } else {
    for (auto& k : j.at("keys")) t.curve.AddKey(k.at(0).get<float>(), k.at(1).get<float>());
  }
  return t;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& json, std::string& error) {
  try {
    auto j = nlohmann::json::parse(json);
    auto c = std::make_shared<AnimatorController>();
    for (auto& [name, s] : j.at("states").items()) {
      AnimState state;
      state.loop = s.value("loop", true);
      state.length = s.value("length", 1.0f);
      state.next = s.value("next", "");
      // Animator::Update takes the remainder by this length when looping, which has no meaning for
      // 0.
      if (!(state.length > 0)) throw std::runtime_error("state " + name + ": length must be positive");
      nlohmann::json tracks = s.value("tracks", nlohmann::json::array());
      for (auto& t : tracks) state.tracks.push_back(ReadTrack(t));
      c->states_[name] = std::move(state);
    }
    // With no "default" given, the first entry of the state map is taken. With no states the name
    // is empty, the check below fails and the document is rejected.
    c->default_ = j.value("default", c->states_.empty() ? "" : c->states_.begin()->first);
    if (!c->Find(c->default_)) throw std::runtime_error("no default state " + c->default_);
    // Kept in a local because items() only refers to the object; on a temporary the loop would
    // read a destroyed value.
    nlohmann::json triggers = j.value("triggers", nlohmann::json::object());
    // Target names are not matched against the states here; Animator::Play logs one it cannot
    // find.
    for (auto& [trigger, state] : triggers.items()) c->triggers_[trigger] = state.get<std::string>();
    return c;
  } catch (const std::exception& e) {
    // Malformed JSON, missing keys, wrong types and the errors thrown above all arrive here, and
    // the half-built controller is dropped.
    error = e.what();
    return nullptr;
  }
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
  static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache;
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::shared_ptr<const AnimatorController> c;
  if (auto text = Resources::LoadText(path + ".anim", ".json")) {
    std::string error;
    c = Parse(*text, error);
    if (!c) Log::Error("animation " + path + ".anim.json: " + error);
  }
  // A null result is stored too, so a missing or broken file is tried and logged once per path.
  // Entries stay for the process's life, so a file changed later is not read again.
  cache[path] = c;
  return c;
}

// The pointer leads into this controller's own map, so it is valid only while the controller is
// alive; Animator holds a shared pointer to it.
const AnimState* AnimatorController::Find(const std::string& state) const {
  auto it = states_.find(state);
  return it == states_.end() ? nullptr : &it->second;
}

const std::string* AnimatorController::TriggerState(const std::string& trigger) const {
  auto it = triggers_.find(trigger);
  return it == triggers_.end() ? nullptr : &it->second;
}

}  // namespace eng
