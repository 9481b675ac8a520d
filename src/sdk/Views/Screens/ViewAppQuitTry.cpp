#include "sdk/Views/Screens/ViewAppQuitTry.h"

#include <cmath>
#include <utility>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/SdkSingletons.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Screens/Common/TextDirection.h"
#include "sdk/Views/Screens/Common/TextFit.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"
#include "sdk/Views/ViewsFullScreens.h"

ViewAppQuitTry::~ViewAppQuitTry() {
  if (mi_this == this) mi_this = nullptr;
}

void ViewAppQuitTry::Init() {
  SdkSingletons::Claim(mi_this, this);
  gameObject().SetActive(false);
}

// The layer is held once while the offer shows, however often it is asked for.
void ViewAppQuitTry::Show(DL_OnButtonResponce _onButtonResponce) {
  IViewsFullScreens* layer = ViewsFullScreens::_this();
  if (layer && !gameObject().activeSelf()) layer->Activated(true, kDimmer);
  mDL_onButtonResponce = std::move(_onButtonResponce);
  AView::Show();
  eng::EventTrace::Emit("view", {{"name", "ViewAppQuitTry"}, {"op", "show"}});
  AnnounceTargets();
}

void ViewAppQuitTry::Hide() {
  IViewsFullScreens* layer = ViewsFullScreens::_this();
  if (layer && gameObject().activeSelf()) layer->Deactivated();
  AView::Hide();
  eng::EventTrace::Emit("view", {{"name", "ViewAppQuitTry"}, {"op", "hide"}});
}

void ViewAppQuitTry::Respond(EButtonResponse::E answer) {
  Hide();
  DL_OnButtonResponce respond = std::move(mDL_onButtonResponce);
  mDL_onButtonResponce = nullptr;
  if (respond) respond(answer);
}

void ViewAppQuitTry::OnClick(AButton* _button) {
  switch (_button->_eButton()) {
    case EButton::_QUIT:
      return Respond(EButtonResponse::_YES);
    case EButton::_LAITER:
      return Respond(EButtonResponse::_LAITER);
    default:
      return;
  }
}

void ViewAppQuitTry::SetLanguage() {
  if (mh_textTitle1) mh_textTitle1->text = Locale("title1");
  if (mh_textTitle2) mh_textTitle2->text = Locale("title2");
  if (mh_butQuit) mh_butQuit->SetLanguage(Locale("butQuit"));
  if (mh_butLaiter) mh_butLaiter->SetLanguage(Locale("butLaiter"));
  // Widths changed: the buttons stand by their texts' widths.
  if (panelSize_.x > 0) TambroViews::_isScreenPortrait() ? SetPortrait() : SetLandscape();
}

void ViewAppQuitTry::SetSizeTitle2(int _fontSize) {
  if (!mh_textTitle2) return;
  mh_textTitle2->fontSize = _fontSize;
  // A line without spaces (Japanese, Chinese, Thai) is one word: halving it for two lines
  // it never breaks into would only make it small. It shrinks to fit the panel instead.
  if (mh_textTitle2->text.find(' ') == std::string::npos) return;
  float w = TambroViews::WidthOfLongestWord(*mh_textTitle2);
  float panelWidth = panelSize_.x;
  if (2 * w > 0.8f * panelWidth) mh_textTitle2->fontSize = int(panelWidth * 0.66f * float(_fontSize) / (2 * w));
}

// Horizontal places are in h = half the panel's width.
void ViewAppQuitTry::SetPortrait() {
  Apply({{0.8f, 0.48f}, -0.89f, 0.14f, 0.05f, 0.89f, -0.14f, 0.1f, 0.08f, 55, 40, 37});
}

void ViewAppQuitTry::SetLandscape() {
  TambroViews* root = TambroViews::_this();
  float height = root ? root->_screenFullSize().y : 2.0f;
  Apply({{height * 0.6f * 1.666667f, 1}, -0.82f, 0.3f, 0.1f, 0.8f, -0.32f, 0.2f, 0.15f, 110, 80, 74});
}

void ViewAppQuitTry::Apply(Layout l) {
  float h = l.panel.x / 2;
  l.titleX *= h, l.buttonX *= h, l.gap *= h;
  panelSize_ = l.panel;
  if (mh_spRenBg) {
    if (ViewResources* r = ViewResources::_this()) mh_spRenBg->sprite = r->_rect_180_angle_0_pivol_center();
    mh_spRenBg->SetSlicedSize(l.panel);
  }
  eng::Vec3 panel = mh_spRenBg ? mh_spRenBg->transform().position() : transform().position();
  // A right-to-left language reads the panel mirrored: lines start at the right, later stands at the left.
  float side = RightToLeft() ? -1.0f : 1.0f;
  l.titleX *= side, l.buttonX *= side, l.gap *= side;
  // Lines run from their anchor to the far edge less the same margin.
  float room = 2 * std::abs(l.titleX);
  auto place = [&panel, &l, side](eng::Text* text, float y, int font) {
    if (!text) return;
    text->fontSize = font;
    text->anchor = side > 0 ? eng::TextAnchor::MiddleLeft : eng::TextAnchor::MiddleRight;
    text->alignment = side > 0 ? eng::TextAlignment::Left : eng::TextAlignment::Right;
    eng::Vec3 p = text->transform().position();
    text->transform().setPosition({panel.x + l.titleX, panel.y + y, p.z});
  };
  place(mh_textTitle1, l.title1Y, l.title1Font);
  if (mh_textTitle1) TextFit::ShrinkToWidth(*mh_textTitle1, room);
  place(mh_textTitle2, l.title2Y, l.title2Font);
  SetSizeTitle2(l.title2Font);
  if (mh_textTitle2) TextFit::ShrinkToWidth(*mh_textTitle2, room);
  PlaceButtons(l);
}

bool ViewAppQuitTry::RightToLeft() const { return mh_textTitle1 && TextDirection::RightToLeft(mh_textTitle1->text); }

// Both texts are anchored at their outer ends: later at the right, quit to its left with a gap
// (mirrored for a right-to-left language, where `side` is -1).
void ViewAppQuitTry::PlaceButtons(const Layout& l) {
  if (!mh_butQuit || !mh_butLaiter || !mh_butQuit->mh_text || !mh_butLaiter->mh_text) return;
  eng::Text& later = *mh_butLaiter->mh_text;
  eng::Text& quit = *mh_butQuit->mh_text;
  later.fontSize = quit.fontSize = l.buttonFont;
  float side = l.buttonX < 0 ? -1.0f : 1.0f;
  // With the outer margin kept on the other side too, the pair and its gap have 2 x the anchor's distance.
  float room = 2 * std::abs(l.buttonX) - std::abs(l.gap);
  TextFit::ShrinkPairToWidth(later, quit, room);
  float L = TambroViews::WidthOf(later);
  auto place = [&l, side](AButton& b, float x) {
    b.mh_text->anchor = side > 0 ? eng::TextAnchor::MiddleRight : eng::TextAnchor::MiddleLeft;
    eng::Vec3 p = b.transform().localPosition();
    b.transform().setLocalPosition({x, l.buttonY, p.z});
    float w = TambroViews::WidthOf(*b.mh_text);
    b.SetBgColliderSize(w, l.boxHeight);
    if (b.mh_boxCollider) b.mh_boxCollider->setOffset({-side * w / 2, 0});
  };
  place(*mh_butLaiter, l.buttonX);
  place(*mh_butQuit, l.buttonX - side * L - l.gap);
}
