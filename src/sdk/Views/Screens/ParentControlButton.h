#pragma once
// A number button of the parental gate: its number is its text and its answer.

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "sdk/Views/Screens/Common/AButton.h"

class ParentControlButton : public AButton {
 public:
  int _number() const { return m_number; }
  void SetNumber(int _n);
  // The background, drawn at the box's size, and the box.
  void SetSprite(const eng::SpritePtr& _sprite, eng::Vec2 _size);
  void SetLanguage(const std::string&) override {}

 private:
  int m_number = 0;
};
