#pragma once
// The exit offer: over a 55 % black dimmer a panel with a title, a second
// line and two text buttons, quit and later; the answer goes to the caller
// (_YES for quit, _LAITER for later), once.

#include "engine/core/Math.h"
#include "sdk/TambroDelegates.h"
#include "sdk/Views/Screens/Common/AView.h"

namespace eng {
class SpriteRenderer;
class Text;
}  // namespace eng

class IViewAppQuitTry {
 public:
  virtual ~IViewAppQuitTry() = default;
  virtual void Show(DL_OnButtonResponce _onButtonResponce) = 0;
};

class ViewAppQuitTry : public AView, public IViewAppQuitTry {
 public:
  static constexpr float kDimmer = 0.55f;
  static IViewAppQuitTry* _this() { return mi_this; }

  eng::SpriteRenderer* mh_spRenBg = nullptr;
  eng::Text* mh_textTitle1 = nullptr;
  eng::Text* mh_textTitle2 = nullptr;
  AButton* mh_butQuit = nullptr;
  AButton* mh_butLaiter = nullptr;

  ~ViewAppQuitTry() override;
  void Init() override;
  using AView::Show;
  void Show(DL_OnButtonResponce _onButtonResponce) override;
  void Hide() override;
  void OnClick(AButton* _button) override;
  void SetLanguage() override;
  void SetPortrait() override;
  void SetLandscape() override;

  // The panel's size, as laid out (zero before the first layout).
  eng::Vec2 panelSize() const { return panelSize_; }
  // Shrinks the second line so that twice its longest word fits into 0.66 of the panel width.
  void SetSizeTitle2(int _fontSize);

 private:
  struct Layout {
    eng::Vec2 panel;
    float titleX, title1Y, title2Y, buttonX, buttonY, gap, boxHeight;  // x and gap in half panel widths
    int title1Font, title2Font, buttonFont;
  };
  void Apply(Layout l);
  void PlaceButtons(const Layout& l);
  void Respond(EButtonResponse::E answer);
  // The active language reads from right to left (its first line begins so).
  bool RightToLeft() const;

  static inline IViewAppQuitTry* mi_this = nullptr;
  DL_OnButtonResponce mDL_onButtonResponce;
  eng::Vec2 panelSize_{0, 0};
};
