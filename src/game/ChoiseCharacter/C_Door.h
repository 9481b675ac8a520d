#pragma once
// The treatment-room door at the far end of the waiting room: 9 frames, 0 closed, 8 open.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
}

class C_Door : public eng::Component {
 public:
  void f_Init();
  void f_Open(bool _open);

  eng::SpriteRenderer* ms_sr = nullptr;
  std::vector<eng::SpritePtr> ms_sprite;

 private:
  eng::Routine IEOpen(bool _open);
  void ShowFrame(int frame);
};
