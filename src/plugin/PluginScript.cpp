/*
 * Turns the "plugin" member of the configuration text into a PluginScript. Parse hands each call
 * and network to ReadKnob and ReadNetwork, which pass a dotted path down to the small checkers, so
 * that a ScriptError names the exact place of a fault. Parse catches it and returns its text
 * through `error`. One fault discards the whole script, and Load then falls back to the defaults.
 */
#include "plugin/PluginScript.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"

namespace desktop {
namespace {

using Json = nlohmann::json;

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Only an absent member gives the fallback; a null one is present and counts as the wrong type. A
// text as delay gives "plugin.calls.GetClientID.delay has the wrong type".
template <class T>
T Member(const Json& object, const char* name, T fallback, const std::string& where) {
  auto it = object.find(name);
  if (it == object.end()) return fallback;
  try {
    return it->get<T>();
  } catch (const Json::exception&) {
    throw ScriptError(where + "." + name + " has the wrong type");
  }
}

// Hands back the same node, not a copy, so the loops in Parse run over `root` itself.
const Json& Object(const Json& j, const std::string& where) {
  if (!j.is_object()) throw ScriptError(where + " is not an object");
  return j;
}

template <class E>
E Word(const std::string& text, const std::map<std::string, E>& words, const std::string& where) {
  auto it = words.find(text);
  if (it == words.end()) throw ScriptError(where + " has the unknown value \"" + text + "\"");
  return it->second;
}

// Each field's initial value is its own fallback: {"twice": true} keeps the delay of 0.1.
CallKnob ReadKnob(const Json& j, const std::string& where) {
  Object(j, where);
  CallKnob k;
  k.delay = Member(j, "delay", k.delay, where);
  if (k.delay < 0) throw ScriptError(where + ".delay is negative");
  k.never = Member(j, "never", k.never, where);
  k.empty = Member(j, "empty", k.empty, where);
  k.twice = Member(j, "twice", k.twice, where);
  return k;
}

NetworkScript ReadNetwork(const Json& j, const std::string& where) {
  static const std::map<std::string, InitAnswer> inits{
      {"granted", InitAnswer::Granted}, {"refused", InitAnswer::Refused}, {"never", InitAnswer::Never}};
  static const std::map<std::string, LoadAnswer> loads{{"fill", LoadAnswer::Fill},
                                                       {"nofill", LoadAnswer::NoFill},
                                                       {"error", LoadAnswer::NetworkError},
                                                       {"notinit", LoadAnswer::NotInitialised}};
  static const std::map<std::string, ShowAnswer> shows{
      {"close", ShowAnswer::Close}, {"fail", ShowAnswer::Fail}, {"noclose", ShowAnswer::NeverClose}};
  Object(j, where);
  NetworkScript n;
  // The fallback words here and for "show" repeat NetworkScript's defaults, so a default changed
  // in the header must change here too.
  n.init = Word(Member<std::string>(j, "init", "granted", where), inits, where + ".init");
  n.message = Member(j, "message", n.message, where);
  if (j.contains("loads")) {
    auto texts = Member<std::vector<std::string>>(j, "loads", {}, where);
    if (texts.empty()) throw ScriptError(where + ".loads is empty");
    // Drops the default Fill first; otherwise ["nofill"] would become fill, then nofill.
    n.loads.clear();
    for (const auto& t : texts) n.loads.push_back(Word(t, loads, where + ".loads"));
  }
  n.show = Word(Member<std::string>(j, "show", "close", where), shows, where + ".show");
  n.showSeconds = Member(j, "showSeconds", n.showSeconds, where);
  if (n.showSeconds < 0) throw ScriptError(where + ".showSeconds is negative");
  n.late = Member(j, "late", n.late, where);
  return n;
}

}  // namespace

// A call the script does not name gets the default knob: one answer after 0.1 seconds, with its
// text.
CallKnob PluginScript::Knob(const std::string& call) const {
  auto it = calls.find(call);
  return it == calls.end() ? CallKnob{} : it->second;
}

NetworkScript PluginScript::Network(const std::string& name) const {
  auto it = networks.find(name);
  return it == networks.end() ? NetworkScript{} : it->second;
}

// Returns nullopt only with `error` set; JSON without a "plugin" member is no fault and gives the
// defaults.
std::optional<PluginScript> PluginScript::Parse(const std::string& json, std::string& error) {
  // A file that is not JSON is the configuration's to report; its text may hold secrets.
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  PluginScript script;
  if (!root.is_object() || !root.contains("plugin")) return script;
  try {
    const Json& p = Object(root["plugin"], "plugin");
    // `p` is const, and [] on a const Json needs the key to exist, hence the contains checks.
    if (p.contains("calls"))
      for (const auto& [name, knob] : Object(p["calls"], "plugin.calls").items())
        script.calls[name] = ReadKnob(knob, "plugin.calls." + name);
    if (p.contains("networks"))
      for (const auto& [name, network] : Object(p["networks"], "plugin.networks").items())
        script.networks[name] = ReadNetwork(network, "plugin.networks." + name);
    script.camera = Member(p, "camera", script.camera, "plugin");
    return script;
  } catch (const ScriptError& e) {
    error = e.what();
  }
  return std::nullopt;
}

PluginScript PluginScript::Load(const std::filesystem::path& configFile) {
  std::ifstream in(configFile);
  if (!in) return {};  // the configuration reports a missing file itself
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<PluginScript> script = Parse(text.str(), error);
  // Compares with the exact text Parse sets for broken JSON, so the two must change together.
  if (!script && error != "not JSON")
    eng::Log::Error("desktop plug-in: " + configFile.string() + ": " + error + "; using its defaults");
  return script.value_or(PluginScript{});
}

}  // namespace desktop
