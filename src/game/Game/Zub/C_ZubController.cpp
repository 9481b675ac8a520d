/*
 * Hands out teeth from a pool of free indices, l_zubList, into c_zub. f_Init refills the pool, so
 * c_zub must be filled before it runs.
 */
#include "game/Game/Zub/C_ZubController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/Game/Zub/C_Zub.h"

void C_ZubController::f_Init() {
  Register(this);
  l_zubList.clear();
  for (int i = 0; i < static_cast<int>(c_zub.size()); ++i) l_zubList.push_back(i);
}

void C_ZubController::f_SetCharacter(E_Character _enum) {
  size_t i = static_cast<size_t>(_enum);
  if (i >= s_zubInfo.size()) {
    eng::Log::Error(std::string("teeth: no layout for ") + E_CharacterName(_enum));
    return;
  }
  eng::Transform* anchor = s_zubInfo[i].f_UsedCharacter(c_zub);
  eng::Transform& root = mt_trans ? *mt_trans : transform();
  if (anchor) root.SetParent(anchor, false);
  // Reset after the change of parent, so the root sits at the new anchor, one unit along -z.
  root.setLocalPosition({0, 0, -1});
  root.setLocalScale({1, 1, 1});
  root.setLocalEulerAngles({0, 0, 0});
}

void C_ZubController::f_ShowMouth(bool _show) {
  eng::Transform& root = mt_trans ? *mt_trans : transform();
  root.gameObject().SetActive(_show);
}

C_Zub* C_ZubController::f_GetZub() {
  // A scenario asking for more random teeth than there are is a data fault.
  if (l_zubList.empty()) {
    eng::Log::Error("teeth: no free tooth left");
    return nullptr;
  }
  int a = eng::Random::Range(0, static_cast<int32_t>(l_zubList.size()));
  // The pool holds tooth indices, not its own positions: from {0, 2, 5}, a = 1 gives tooth 2 and
  // leaves {0, 5}.
  int id = l_zubList[a];
  l_zubList.erase(l_zubList.begin() + a);
  return c_zub[id];
}

// Does not touch the pool, so f_GetZub can still draw the same tooth.
C_Zub* C_ZubController::f_GetBreketZub(int _id) {
  if (_id < 0 || _id >= static_cast<int>(c_zub.size())) {
    eng::Log::Error("teeth: no tooth " + std::to_string(_id));
    return nullptr;
  }
  return c_zub[_id];
}
