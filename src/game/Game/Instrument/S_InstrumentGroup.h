#pragma once
// A treatment scenario's steps: each step's tools in turn order, their slots
// on the plate and their progress icons (arrays of equal length).

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {}
class C_Instrument;

struct S_InstrumentGroup {
  std::vector<C_Instrument*> c_instruments;
  std::vector<eng::Vec2> m_posInstrument;
  std::vector<eng::SpritePtr> ms_icon;
};

struct S_InstrumentGroupProblem {
  std::vector<S_InstrumentGroup> s_group;  // the steps, in order
};
