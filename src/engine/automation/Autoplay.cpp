/*
 * Keeps one process-wide player callback and starts it on request. Start runs the callback on the
 * caller's stack, so it returns only once the callback does.
 */
#include "engine/automation/Autoplay.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
// A function-local static is built on first use, so a player can be registered even during static
// initialisation.
Autoplay::Player& Current() {
  static Autoplay::Player player;
  return player;
}
bool& Failed() {
  static bool failed = false;
  return failed;
}
}  // namespace

void Autoplay::Register(Player player) { Current() = std::move(player); }

bool Autoplay::registered() { return bool(Current()); }

bool Autoplay::Start(int treatments) {
  if (!Current()) {
    Log::Warning("--autoplay: this build has no player registered");
    return false;
  }
  // Traced before the call, so the start precedes whatever events the player emits itself.
  EventTrace::Emit("autoplay", {{"treatments", treatments}});
  Current()(treatments);
  return true;
}

void Autoplay::Fail(const std::string& reason) {
  Failed() = true;
  Log::Error("autoplay: " + reason);
  EventTrace::Emit("autoplay", {{"failed", reason}});
}

bool Autoplay::failed() { return Failed(); }

}  // namespace eng
