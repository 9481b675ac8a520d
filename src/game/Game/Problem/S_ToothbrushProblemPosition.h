#pragma once
// Where a problem sits on each tooth of one jaw form: parallel arrays by
// tooth index (C_Zub::m_idZub) of local position, local scale and rotation
// about z in degrees.
//
// Data: {"pos":[[x,y,z],...], "scale":[[x,y,z],...], "rotate":[deg,...]}

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct S_ToothbrushProblemPosition {
  std::vector<eng::Vec3> m_pos;
  std::vector<eng::Vec3> m_scale;
  std::vector<float> m_rotate;

  // The pose on tooth `_idZub`: position 0, scale 1, no turn where the table has no entry.
  eng::Vec3 f_Pos(int _idZub) const;
  eng::Vec3 f_Scale(int _idZub) const;
  float f_Rotate(int _idZub) const;

  // One record per jaw form; a broken entry is logged (naming `_owner`) and left empty.
  static std::vector<S_ToothbrushProblemPosition> f_FromJson(const nlohmann::json& _forms, const std::string& _owner);
};
