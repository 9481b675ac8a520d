/*
 * Turns one ad kind's part of the inspector's JSON into plain text. Of writes the heading, then
 * goes through the sections in order and hands rules, units, timers and events to the helpers,
 * which return text without a line break; Of adds the breaks. The JSON's shape is a precondition:
 * nlohmann's const operator[] must not be given a missing key, so optional fields are tested with
 * contains first.
 */
#include "sdk/Ads/Inspector/AdInspectorText.h"

#include <cstdio>

namespace {
// Drawn lines lose their leading spaces: items are marked instead.
constexpr const char* kItem = "\xE2\x80\xA2 ";
// dump would put quotes round a string, so strings are taken as they are.
std::string Value(const AdInspector::Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }
}  // namespace

// A null timer reads "none"; 12.34 gives "12.3 s".
std::string AdInspectorText::Seconds(const Json& value) {
  if (!value.is_number()) return "none";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", value.get<double>());
  return text;
}

std::string AdInspectorText::Rule(const Json& rule) {
  std::string limit = rule["limit"].get<int>() < 0 ? "unlimited" : Value(rule["limit"]);
  return Value(rule["network"]) + "  rule " + Value(rule["rule"]) + "  price " + Value(rule["price"]) + "  show " +
         Value(rule["showTime"]) + " s  limit " + limit + "  count " + Value(rule["count"]);
}

std::string AdInspectorText::Unit(const Json& unit) {
  std::string line = Value(unit["network"]) + "  " + Value(unit["status"]);
  if (unit.contains("rule")) line += "  rule " + Value(unit["rule"]);
  if (unit.contains("locks")) {
    static const char* kPrices[] = {"low", "medium", "high"};
    std::string locked;
    // The flags are ordered by price: [true, false, true] gives "locked: low, high". The bound of
    // 3 keeps the index inside kPrices.
    for (size_t p = 0; p < unit["locks"].size() && p < 3; ++p)
      if (unit["locks"][p].get<bool>()) locked += std::string(locked.empty() ? "" : ", ") + kPrices[p];
    line += "  locked: " + (locked.empty() ? std::string("none") : locked);
  }
  return line;
}

std::string AdInspectorText::Event(const Json& event) {
  std::string line = "f " + Value(event["f"]) + "  t " + Value(event["t"]) + "  " + Value(event["op"]);
  for (const char* field : {"callback", "status", "network", "rule"})
    if (event.contains(field)) line += std::string("  ") + field + " " + Value(event[field]);
  return line;
}

std::string AdInspectorText::Of(const std::string& kind, const Json& snapshot) {
  std::string text = kind;
  // A missing "scheduler" key counts as false, and then the rules, slot, units and fetch are not
  // read; "events" is read either way.
  if (!snapshot.value("scheduler", false)) {
    text += ": no scheduler (not in use, or not created yet)\n";
  } else {
    const Json& rules = snapshot["rules"];
    text += snapshot["installed"].get<bool>() ? ": rules installed: " + std::to_string(rules.size()) + "\n"
                                              : ": no rules installed yet\n";
    for (const Json& rule : rules) text += kItem + Rule(rule) + "\n";
    text += "slot: " + (snapshot["slot"].is_null() ? std::string("empty") : Rule(snapshot["slot"])) + "\n";
    text += "units:" + std::string(snapshot["units"].empty() ? " none" : "") + "\n";
    for (const Json& unit : snapshot["units"]) text += kItem + Unit(unit) + "\n";
    const Json& fetch = snapshot["fetch"];
    text += "fetch: defaults " + Seconds(fetch["nextDefaults"]) + ", backend " + Seconds(fetch["nextBackend"]) +
            ", retry " + Seconds(fetch["retryDue"]) + "\n";
  }
  text += "last events:" + std::string(snapshot["events"].empty() ? " none" : "") + "\n";
  for (const Json& event : snapshot["events"]) text += kItem + Event(event) + "\n";
  return text;
}
