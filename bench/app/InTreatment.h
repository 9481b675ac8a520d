#pragma once
// The game in its first treatment room at 1280x720, the built-in player
// treating patient after patient from there on.

#include "PlayedGame.h"
#include "game/Game/C_MG_Game.h"
#include "game/Mananger/C_GameMananger.h"

namespace bench {

struct InTreatment : PlayedGame {
  InTreatment()
      : PlayedGame(1280, 720, 1000000, [] {
          return C_GameMananger::_get && C_GameMananger::_get->a_usedLevel == C_MG_Game::_get && C_MG_Game::_get;
        }) {}
};

}  // namespace bench
