/*
 * Sends a debug line to the info log, then to the event trace.
 */
#include "game/Other/GameLog.h"

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"

void GameLog(const std::string& text) {
  eng::Log::Info(text);
  eng::EventTrace::Emit("log", {{"text", text}});
}
