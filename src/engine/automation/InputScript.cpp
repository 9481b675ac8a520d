/*
 * Replays recorded input against the game clock. Load reads the text, Parse turns it into entries
 * sorted by time, and Play installs a feeder that calls ApplyDue, which walks the entries with
 * next_ and never goes back. Pointer entries are scaled to pixels and pushed into the shared
 * pointer queue; quit, pause and resume go to AppLifecycle.
 */
#include "engine/automation/InputScript.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Screen.h"

namespace eng {
namespace {
// Script fingers get keys of their own, apart from SDL's.
constexpr long long kScriptFingerBase = 1LL << 62;

const std::map<std::string, InputScript::Op>& Ops() {
  static const std::map<std::string, InputScript::Op> ops{
      {"down", InputScript::Op::Down},     {"move", InputScript::Op::Move}, {"up", InputScript::Op::Up},
      {"cancel", InputScript::Op::Cancel}, {"quit", InputScript::Op::Quit}, {"pause", InputScript::Op::Pause},
      {"resume", InputScript::Op::Resume}};
  return ops;
}

// Relies on the order of Op: the four pointer operations come first, with Cancel the last of them.
bool IsPointer(InputScript::Op op) { return op <= InputScript::Op::Cancel; }
}  // namespace

// Checks a line in stages and stops at the first problem, leaving the reason in `error`. Time and
// type are required of every entry; finger and position are looked at only for pointer operations.
// Positions outside 0..1 are accepted as they are.
std::optional<InputScript::Entry> InputScript::ParseLine(std::string_view line, std::string& error) {
  // With exceptions turned off, malformed text yields a discarded value, which the next check
  // turns into an error.
  auto j = nlohmann::json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  auto t = j.find("t");
  auto type = j.find("type");
  if (t == j.end() || !t->is_number() || *t < 0) {
    error = "\"t\" must be a number of seconds, 0 or more";
    return std::nullopt;
  }
  if (type == j.end() || !type->is_string() || !Ops().contains(type->get<std::string>())) {
    error = "\"type\" must be one of down, move, up, cancel, quit, pause, resume";
    return std::nullopt;
  }
  Entry e;
  e.t = t->get<double>();
  e.op = Ops().at(type->get<std::string>());
  if (!IsPointer(e.op)) return e;
  auto finger = j.find("finger");
  auto x = j.find("x");
  auto y = j.find("y");
  if (finger != j.end() && !finger->is_number_integer()) {
    error = "\"finger\" must be an integer";
    return std::nullopt;
  }
  // A missing finger means finger 0, so scripts with a single touch can leave it out.
  e.finger = finger == j.end() ? 0 : finger->get<int>();
  // A cancel ends the touch where the finger is; a position it names is not used.
  if (e.op == Op::Cancel && x == j.end() && y == j.end()) return e;
  if (x == j.end() || y == j.end() || !x->is_number() || !y->is_number()) {
    error = "\"x\" and \"y\" must be numbers (0..1 of the screen)";
    return std::nullopt;
  }
  e.position = {x->get<float>(), y->get<float>()};
  return e;
}

InputScript InputScript::Parse(std::string_view text, const std::string& source) {
  InputScript script;
  std::istringstream in{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Blank lines, including a lone carriage return, are passed over silently but still counted,
    // so logged numbers match the file.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string error;
    if (auto e = ParseLine(line, error))
      script.entries_.push_back(*e);
    else
      Log::Error(Log::Cat(source, ":", number, ": skipped: ", error));
  }
  // Equal times keep the file's order.
  std::stable_sort(script.entries_.begin(), script.entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.t < b.t; });
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("cannot read the input script " + path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

void InputScript::ApplyDue(Engine& engine, double now) {
  // The same tolerance as the frame limits: summed float steps land a hair short.
  while (next_ < entries_.size() && entries_[next_].t <= now + 1e-6) Apply(engine, entries_[next_++]);
}

void InputScript::Apply(Engine& engine, const Entry& e) {
  if (IsPointer(e.op)) {
    // In the order of the pointer operations of Op.
    static constexpr PointerEvent kEvents[] = {PointerEvent::Down, PointerEvent::Move, PointerEvent::Up,
                                               PointerEvent::Cancel};
    // On a 1920 by 1080 screen the position 0.25, 0.5 becomes pixel 480, 540. The size is read on
    // each call, so a resize between entries is followed.
    Vec2 pixels{e.position.x * float(Screen::width()), e.position.y * float(Screen::height())};
    Input::pointers().Push(kEvents[int(e.op)], kScriptFingerBase + e.finger, pixels);
    return;
  }
  if (e.op == Op::Quit) AppLifecycle::Quit(engine, "script");
  if (e.op == Op::Pause || e.op == Op::Resume) AppLifecycle::SetPaused(engine, e.op == Op::Pause, "script");
}

void InputScript::Play(InputScript script, Engine& engine) {
  // The callback may be copied; sharing one script keeps a single next_ among the copies. The
  // engine is held by address only and must outlive the feeder.
  auto shared = std::make_shared<InputScript>(std::move(script));
  Engine* target = &engine;
  Input::AddFeeder([shared, target] { shared->ApplyDue(*target, target->time()); });
}

}  // namespace eng
