#pragma once
// A tooth's layout pose, kept to put the tooth back.

#include "engine/core/Math.h"

struct S_ZubInfoUsed {
  S_ZubInfoUsed() = default;
  S_ZubInfoUsed(eng::Vec3 pos, float rotate) : m_pos(pos), m_rotate(rotate) {}
  eng::Vec3 m_pos{0, 0, 0};
  float m_rotate = 0.0f;
};
