// The game scene: camera, controllers and both levels, wired as the game
// manager expects them. The manager is added last, so that every controller
// exists when it starts the game.

#include "app/GameScene/Build.h"
#include "engine/core/World.h"
#include "game/Character/C_CharacterController.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/ChoiseCharacter/C_MG_ChoiseCharacter.h"
#include "game/Game/C_MG_Game.h"
#include "game/Game/C_MemberRegistry.h"
#include "game/Game/C_Particle.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Fader.h"
#include "game/UI/C_TouchController.h"
#include "game/UI/C_UI.h"

namespace scene {

void BuildGameScene() {
  // The comma expression runs RegisterGameMembers on the first call and the static remembers that,
  // so building the scene again does not register a second time.
  static const bool registered = (RegisterGameMembers(), true);
  (void)registered;
  eng::World::BuildScope scope(eng::World::Current());
  // Names the file being read, which builders take from Reading::File() for their error texts; a
  // builder that turns to another file declares its own Reading.
  Reading reading("Game/Scene/game.json");
  Json game = Load("Game/Scene/game");
  Json characters = Load("Game/Characters/characters");
  BuildCamera(game);
  eng::GameObject* root = eng::GameObject::Create("GameMananger");
  eng::GameObject::Create("TouchController", root)->AddComponent<C_TouchController>();
  C_Sound* sound = BuildSound(root, game);
  C_UI* ui = BuildUi(root, game);
  BuildFader(root, game);
  C_Particle* particle = BuildParticles(root, game);
  // Each room builder returns its level and fills its character controller through a reference
  // argument, because the manager needs both. These pointers must be read only after the two calls
  // below.
  C_CharacterController* waiting = nullptr;
  C_CharacterControllerGame* figures = nullptr;
  C_MG_ChoiseCharacter* choise = BuildWaitingRoom(root, game, characters, waiting);
  C_MG_Game* treatment = BuildTreatmentRoom(root, game, characters, figures);

  auto* manager = root->AddComponent<C_GameMananger>();
  manager->c_sound = sound;
  manager->c_ui = ui;
  manager->c_character = waiting;
  manager->c_characterGame = figures;
  manager->c_particle = particle;
  // The order fixes the level indices: 0 is the waiting room, 1 the treatment room.
  manager->a_level = {choise, treatment};
}

}  // namespace scene
