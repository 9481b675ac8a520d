#pragma once
// The scan pictures of the patients: the current patient's body and head in
// scanner blues laid over its figure, and the part under which its hidden
// spot lies. All arrays are indexed by E_Character value.

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
}

struct S_SpriteScanerInfo {
  eng::SpriteRenderer* ms_srBody = nullptr;
  std::vector<eng::SpritePtr> ms_spriteBody;
  eng::SpriteRenderer* ms_srHead = nullptr;
  std::vector<eng::SpritePtr> ms_spriteHead;
  std::vector<eng::Transform*> mt_parent;  // the spot's parent
  // Where the pictures lie over each patient's figure (its body and head parts).
  std::vector<eng::Transform*> mt_body;
  std::vector<eng::Transform*> mt_head;

  // Shows patient `_id`'s pictures and returns the spot's parent (nullptr when unknown).
  eng::Transform* f_Activ(int _id);
};
