/*
 * Keeps a button's stored number equal to the text it shows, and its drawn background equal to its
 * tap box.
 */
#include "sdk/Views/Screens/ParentControlButton.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

void ParentControlButton::SetNumber(int _n) {
  m_number = _n;
  if (mh_text) mh_text->text = std::to_string(_n);
}

void ParentControlButton::SetSprite(const eng::SpritePtr& _sprite, eng::Vec2 _size) {
  SetBgSprite(_sprite);
  if (mh_spRen) mh_spRen->SetSlicedSize(_size);
  SetBgColliderSize(_size.x, _size.y);
}
