#pragma once
// A pose of the chair and the tool table: [0] rest, [1] work.

struct S_PosChair {
  float m_posY = 0.0f;
  float m_scale = 1.0f;
  float m_posYTable = 0.0f;
  float m_scaleTable = 1.0f;
};
