#pragma once
// A place per patient for a problem that lies in the open mouth (or in the
// close-up frame): local position and turn about z, by E_Character value.
// A patient without a place leaves the problem where the scene put it.

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Transform;
}

struct S_Place {
  eng::Vec3 m_pos{0, 0, 0};
  float m_rotate = 0.0f;  // degrees about z
};

struct S_CharacterPlaces {
  std::vector<std::optional<S_Place>> ml_place;

  // The chosen patient's place, or nullptr.
  const S_Place* f_Current() const;
  // Puts `_trans` at the chosen patient's place; false (and untouched) when there is none.
  bool f_Lay(eng::Transform& _trans) const;
};
