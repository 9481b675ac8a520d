#pragma once
// The game's debug log lines; each also goes to the event trace as {"ev":"log"}.

#include <string>

void GameLog(const std::string& text);
