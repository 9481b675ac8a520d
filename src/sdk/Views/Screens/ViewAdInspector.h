#pragma once
// The ad inspector's view, built only on a test configuration: over the whole
// screen, per ad kind, what the ad inspector's record holds (rules with their
// limits and counts, the rule slot, units with their status and locks, the
// fetch timers, the last ad events), refreshed every frame while open, in a
// list the finger scrolls. F10 and its close button close it; F10 opens it.
// Hidden, its object is inactive: no box of it takes a tap. Over the game,
// its box keeps the views' buttons under it from being pressed. Not localised:
// it is read by the maker and QA.

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "sdk/Views/Screens/Common/AView.h"

namespace eng {
class BoxCollider2D;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace eng
class Scroll;

class ViewAdInspector : public AView {
 public:
  static constexpr int kF10 = 1073741891;  // SDLK_F10
  static constexpr int kLongestLine = 64;  // characters a line of the list has room for
  static constexpr int kFontMax = 48;
  static ViewAdInspector* _this() { return mi_this; }

  eng::SpriteRenderer* mh_spRenBg = nullptr;
  eng::SpriteRenderer* mh_spRenHeader = nullptr;  // over the list where it passes the title
  eng::BoxCollider2D* mh_collider = nullptr;      // the whole screen
  eng::Text* mh_textTitle = nullptr;
  AButton* mh_butClose = nullptr;
  Scroll* mc_scroll = nullptr;
  std::array<eng::Text*, 4> mh_textKinds{};  // banner, interstitial, reward, game top

  ~ViewAdInspector() override;
  void Init() override;
  void OnUpdate() override;
  void Show() override;
  void Hide() override;
  void Toggle();
  void OnClick(AButton* _button) override;
  void SetLanguage() override {}
  void SetPortrait() override { LayOut(); }
  void SetLandscape() override { LayOut(); }

  bool _isShowing() const;
  // The list's text of each kind, as drawn.
  std::string TextOf(size_t kind) const;

 private:
  void LayOut();
  void Refresh();
  void Stack();

  static inline ViewAdInspector* mi_this = nullptr;
  int m_keyListener = 0;
  eng::Vec2 m_laidOut{0, 0};  // the screen size of the last layout
};
