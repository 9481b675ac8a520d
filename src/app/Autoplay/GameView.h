#pragma once
// What the built-in player reads of the game: which room is open, whether
// input is unlocked, the patients in view, the current turn's tool and the
// problems it still has to solve. Only reads; the player acts by touching.

#include <string>
#include <vector>

#include "engine/core/Math.h"

class C_Character;
class C_Instrument;
class C_Problem;

namespace autoplay {

bool InputUnlocked();
// 0 waiting room, 1 treatment room, -1 none yet.
int OpenLevel();
// The patients standing in the waiting room now, in view or scrolled away.
std::vector<C_Character*> PatientsInRoom();
// The room's far-left and far-right scroll in world x (for swiping it).
float ScreenLeft();
float ScreenRight();
// The tool whose turn it is; nullptr between turns or when it is done.
C_Instrument* CurrentTool();
// The other tools lying on the plate now, not done.
std::vector<C_Instrument*> OtherTools(const C_Instrument* current);
// The current step-problem's problems not yet solved.
std::vector<C_Problem*> OpenProblems();
int CurrentProblemId();
int CurrentScenario();
// Where tools put what they take out of the mouth.
eng::Vec2 TrayPoint();
// The middle of an object's touch or hit area in world space.
eng::Vec2 AreaCentre(const C_Problem& p);
eng::Vec2 AreaCentre(const C_Instrument& t);
eng::Vec2 AreaCentre(const C_Character& c);

}  // namespace autoplay
