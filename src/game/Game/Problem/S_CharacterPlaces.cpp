/*
 * Finds the place of the patient in use and writes it to a transform's local pose, leaving its
 * scale alone.
 */
#include "game/Game/Problem/S_CharacterPlaces.h"

#include "engine/core/Transform.h"
#include "game/Character/C_CharacterControllerGame.h"

const S_Place* S_CharacterPlaces::f_Current() const {
  if (!C_CharacterControllerGame::_get) return nullptr;
  auto p = static_cast<size_t>(C_CharacterControllerGame::_get->e_usedCharacter);
  // The size check must come before the index. A negative value turns into a huge size_t and fails
  // it too.
  return p < ml_place.size() && ml_place[p] ? &*ml_place[p] : nullptr;
}

bool S_CharacterPlaces::f_Lay(eng::Transform& _trans) const {
  const S_Place* place = f_Current();
  if (!place) return false;
  _trans.setLocalPosition(place->m_pos);
  _trans.setLocalEulerAngles({0, 0, place->m_rotate});
  return true;
}
