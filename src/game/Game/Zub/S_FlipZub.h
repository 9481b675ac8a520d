#pragma once
// Mirroring of a tooth picture and of its hint outline.

struct S_FlipZub {
  bool m_flipX = false;
  bool m_flipY = false;
  bool m_flipXHelp = false;
  bool m_flipYHelp = false;
};
