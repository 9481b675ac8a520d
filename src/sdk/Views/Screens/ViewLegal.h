#pragma once
// The legal documents screen: the privacy policy or the terms of use from the
// app's resources in a vertical scroll, and under it an underlined link to the
// full document on the maker's site ("/policy" or "/terms"). The documents are
// not localised; the link's text is. Each opening starts at the document's top.

#include <string>

#include "sdk/Views/Screens/Common/EButton.h"
#include "sdk/Views/Screens/ViewPage.h"

namespace eng {
class BoxCollider2D;
class Transform;
}  // namespace eng
class ButtonTextLine;
class Scroll;
class ViewLegalBody;

class IViewLegal {
 public:
  virtual ~IViewLegal() = default;
  virtual void Show(EButton::E _type, DL_OnDone _onPause, DL_OnDone _onFinish) = 0;
};

class ViewLegal : public ViewPage, public IViewLegal {
 public:
  static constexpr const char* kFolder = "Tambro/Views/Legal/";
  static constexpr float kBodyY = -0.24f;  // the document's top, below the close button
  static IViewLegal* _this() { return mi_this; }

  Scroll* mc_scroll = nullptr;
  eng::BoxCollider2D* mh_boxColliderScroll = nullptr;
  eng::Transform* mh_transBody = nullptr;
  ViewLegalBody* mh_textBody = nullptr;
  eng::Transform* mh_transBodyLink = nullptr;
  ButtonTextLine* mh_textBodyLink = nullptr;
  EButton::E me_buttonType = EButton::_NONE;

  ~ViewLegal() override;
  void Init() override;
  using AView::Show;
  void Show(EButton::E _type, DL_OnDone _onPause, DL_OnDone _onFinish) override;
  void OnUpdate() override;
  void OnClick(AButton* _button) override;
  // Its texts are set at each Show.
  void SetLanguage() override {}
  void SetPortrait() override { Layout(true); }
  void SetLandscape() override { Layout(false); }

  // The page of the shown document on the maker's site.
  std::string Link() const;
  // The role's document text, or "" (and an error line) when the resource is missing.
  static std::string Document(EButton::E _type);

 private:
  void SetType(EButton::E _type);
  void SetPositionBodyLink();
  void Layout(bool _portrait);
  void ToStart();

  static inline IViewLegal* mi_this = nullptr;
  std::string m_text;
};
