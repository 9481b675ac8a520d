/*
 * Holds the built-in player together with the failure state of its run. Start clears the failure,
 * traces the start and calls the player; the player reports giving up through Fail, and whoever
 * ends the run asks failed().
 */
#include "engine/automation/PlayerHook.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
struct Hook {
  PlayerHook::Player player;
  bool failed = false;
};
Hook& Current() {
  static Hook hook;
  return hook;
}
}  // namespace

// Replaces the whole Hook, so the old player and its failure go together.
void PlayerHook::Register(Player player) { Current() = Hook{std::move(player)}; }

bool PlayerHook::registered() { return bool(Current().player); }

bool PlayerHook::Start(int treatments) {
  if (!Current().player) {
    Log::Warning("--autoplay: this build has no player registered");
    return false;
  }
  // Cleared before the player is called, so a Fail from inside that call survives. Start still
  // returns true then; only failed() tells.
  Current().failed = false;
  EventTrace::Emit("autoplay", {{"treatments", treatments}});
  Current().player(treatments);
  return true;
}

void PlayerHook::Fail(const std::string& reason) {
  Current().failed = true;
  Log::Error("autoplay: " + reason);
  EventTrace::Emit("autoplay", {{"failed", reason}});
}

bool PlayerHook::failed() { return Current().failed; }

}  // namespace eng
