#pragma once
// A treatment figure's pose: [0] mouth closed, [1] mouth open for work.

struct S_CharacterPos {
  float m_posY = 0.0f;
  float m_scale = 1.0f;
};
