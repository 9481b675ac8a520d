#pragma once
// The SDK's button: a role, a background sprite, a 2D box, a text, and a press
// animation after which the press is reported to the view. While a press
// plays, further presses are ignored (two quick taps give one answer).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "sdk/Views/Screens/Common/EButton.h"

namespace eng {
class BoxCollider2D;
class Sprite;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace eng

class AButton;
using OnClick = std::function<void(AButton* _button)>;

class IAButton {
 public:
  virtual ~IAButton() = default;
  virtual void Click(::OnClick _onClick) = 0;
};

class AButton : public eng::Component, public IAButton {
 public:
  EButton::E me_button = EButton::_NONE;
  float m_clickScaleHeight = 0.1f;
  eng::SpriteRenderer* mh_spRen = nullptr;
  eng::BoxCollider2D* mh_boxCollider = nullptr;
  eng::Text* mh_text = nullptr;
  // Its name in the trace's targets line: "sdk:<view>:<this>".
  std::string m_targetName;

  EButton::E _eButton() const { return me_button; }
  eng::Transform& _trans() const { return transform(); }
  eng::SpriteRenderer* _spRen() const { return mh_spRen; }
  eng::BoxCollider2D* _boxCollider() const { return mh_boxCollider; }
  eng::Text* _text() const { return mh_text; }
  bool isPressing() const { return IsRoutineRunning("IEClick"); }

  void Click(::OnClick _onClick) override;
  virtual void SetLanguage(const std::string& _text);
  void SetBgSprite(const std::shared_ptr<const eng::Sprite>& _sprite);
  void SetBgColliderSize(float _width, float _height);

 protected:
  // The press: the scale follows the root's press curve for 1 / 4.44 s, then OnClick.
  virtual eng::Routine IEClick();
  // Delivers the remembered callback, once.
  virtual void OnClick();

  ::OnClick mDL_onClick;
};
