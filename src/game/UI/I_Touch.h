#pragma once
// Everything the child can touch: down, drag and up with a world position.

#include "engine/core/Math.h"

class I_Touch {
 public:
  virtual ~I_Touch() = default;
  virtual void f_Down(eng::Vec2 _pos) = 0;
  virtual void f_Drag(eng::Vec2 _pos) = 0;
  virtual void f_Up(eng::Vec2 _pos) = 0;
};
