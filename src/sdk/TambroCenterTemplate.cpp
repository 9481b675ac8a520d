/*
 * Turns a JSON template into a live game object. The text is loaded by path, its component list is
 * checked in full against a fixed table of class names, and only then is the object created and
 * given its components in list order. Checking before creating means a bad template leaves no
 * half-built object behind. A fault found in the text comes back as an empty name list, which the
 * caller turns into nullptr.
 */
#include "sdk/TambroCenterTemplate.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "sdk/Ads/AdUnits/AdUnitsAndroid.h"
#include "sdk/Ads/AdUnits/AdUnitsDummyAndroid.h"
#include "sdk/TambroCenter.h"
#include "sdk/UMTD.h"
#include "sdk/VivuriDev.h"

namespace {
using Json = nlohmann::json;
using Adder = std::function<void(eng::GameObject*)>;

template <class T>
Adder Add() {
  return [](eng::GameObject* go) { go->AddComponent<T>(); };
}

// The complete set of names a template may use; a component class without a row here makes every
// template naming it fail.
const std::map<std::string, Adder>& Components() {
  static const std::map<std::string, Adder> table{{"UMTD", Add<UMTD>()},
                                                  {"TambroCenter", Add<TambroCenter>()},
                                                  {"VivuriDev", Add<VivuriDev>()},
                                                  {"AdUnitsAndroid", Add<AdUnitsAndroid>()},
                                                  {"AdUnitsDummyAndroid", Add<AdUnitsDummyAndroid>()}};
  return table;
}

// The class names, all known and the centre among them; empty (and a log line) otherwise.
std::vector<std::string> ComponentNames(const std::string& path, const std::string& text) {
  // With exceptions switched off, a syntax error gives a discarded value instead of a throw.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    eng::Log::Error("SDK: the centre's template " + path + " is not JSON");
    return {};
  }
  const Json* list = json.is_object() && json.contains("components") ? &json["components"] : nullptr;
  if (!list || !list->is_array()) {
    eng::Log::Error("SDK: the centre's template " + path + " has no component list");
    return {};
  }
  std::vector<std::string> names;
  bool centre = false;
  for (const Json& entry : *list) {
    // The type test must come first, because get<std::string>() throws on a number or an object.
    if (!entry.is_string() || !Components().contains(entry.get<std::string>())) {
      eng::Log::Error("SDK: the centre's template " + path + " names an unknown component " + entry.dump());
      return {};
    }
    names.push_back(entry.get<std::string>());
    centre = centre || names.back() == "TambroCenter";
  }
  // An empty list also ends here, since no entry has set the flag.
  if (!centre) eng::Log::Error("SDK: the centre's template " + path + " carries no TambroCenter");
  return centre ? names : std::vector<std::string>{};
}
}  // namespace

TambroCenter* TambroCenterTemplate::Instantiate(const std::string& path) {
  std::optional<std::string> text = eng::Resources::LoadText(path);
  if (!text) return nullptr;
  std::vector<std::string> names = ComponentNames(path, *text);
  if (names.empty()) return nullptr;
  eng::GameObject* root = eng::GameObject::Create("TambroCenter");
  // at() finds every name, as ComponentNames lets only table entries through.
  for (const std::string& name : names) Components().at(name)(root);
  return root->GetComponent<TambroCenter>();
}
