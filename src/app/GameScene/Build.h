#pragma once
// Assembly of the game scene from its data (resources Game/Scene/game.json and
// the art's data files). Each part of the scene has its builder; the game
// scene builder calls them in order and wires the controllers together.

#include <string>

#include "engine/core/GameObject.h"
#include "game/Game/ScenarioBuild.h"
#include "game/Other/SceneData.h"

class C_Sound;
class C_UI;
class C_Fader;
class C_Particle;
class C_MG_ChoiseCharacter;
class C_MG_Game;
class C_CharacterController;
class C_CharacterControllerGame;

namespace scene {

// An object showing `sprite` (a missing sprite is logged, the object stays).
eng::GameObject* SpriteObject(const std::string& name, eng::GameObject* parent, const std::string& sprite,
                              eng::Vec3 localPos, int order);
void BuildGameScene();
void BuildCamera(const Json& game);
C_Sound* BuildSound(eng::GameObject* parent, const Json& game);
C_UI* BuildUi(eng::GameObject* parent, const Json& game);
C_Fader* BuildFader(eng::GameObject* parent, const Json& game);
C_Particle* BuildParticles(eng::GameObject* parent, const Json& game);
C_MG_ChoiseCharacter* BuildWaitingRoom(eng::GameObject* parent, const Json& game, const Json& characters,
                                       C_CharacterController*& controller);
C_MG_Game* BuildTreatmentRoom(eng::GameObject* parent, const Json& game, const Json& characters,
                              C_CharacterControllerGame*& figures);

}  // namespace scene
