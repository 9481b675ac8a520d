/*
 * Takes one caller at a time through gate, fade, tabs and closing fade, keeping the caller's two
 * callbacks until the end. Show raises m_isOpen and activates the full-screen layer, and Finish
 * undoes both, so each accepted Show must reach Finish once, by refusal at the gate or by Hide.
 * Clicks go to the tab links first and otherwise to the active tab. Layout places the bars, the
 * leave button and the links from one table of sizes, mirrored by Side for right-to-left
 * languages.
 */
#include "sdk/Views/Screens/Settings/ViewSettings.h"

#include <algorithm>
#include <utility>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroEntry.h"
#include "sdk/Views/Screens/Common/ButtonTextLine.h"
#include "sdk/Views/Screens/Common/TextFit.h"
#include "sdk/Views/Screens/Settings/SubViewSettingMain.h"
#include "sdk/Views/Screens/ViewLanguages.h"
#include "sdk/Views/Screens/ViewLegal.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace {
struct Bars {
  float top, line;         // heights
  eng::Vec2 play, playAt;  // the leave button's size; its place in the right container
  float linkY, linkBox;
  int linkFont;
  float linkStart, linkGap;
};
// In portrait the leave button's x is xLeft, which cancels the right container's -xLeft and
// centres the button; its y of -1.76 under a container at 1 puts it at -0.76. In landscape it
// stays 0.3 inside the right edge.
Bars BarsOf(bool portrait, float xLeft) {
  if (portrait) return {0.3f, 0.01f, {0.6f, 0.18f}, {xLeft, -1.76f}, -0.23f, 0.044f, 44, 0.028f, 0.03f};
  return {0.36f, 0.013f, {0.4f, 0.21f}, {-0.3f, -0.21f}, -0.27f, 0.064f, 64, 0.055f, 0.08f};
}
constexpr int kPlayFont = 64;
constexpr float kBleed = 0.02f;     // the backdrop past each screen edge: no game pixel at a rounded edge
constexpr float kTextRoom = 0.85f;  // of a button's width

// Clear -> black, `atBlack`, back to clear, `atClear`; both at once without a fader.
void ThroughBlack(OnFader atBlack, OnFader atClear) {
  if (IFader* fader = Fader::_this()) return fader->StartingTo100(std::move(atBlack), std::move(atClear));
  if (atBlack) atBlack();
  if (atClear) atClear();
}

// Keeps z as it is, so a new layout never changes an object's depth. A null transform is skipped.
void Place(eng::Transform* t, float x, float y) {
  if (!t) return;
  t->setLocalPosition({x, y, t->localPosition().z});
}
}  // namespace

ViewSettings::~ViewSettings() {
  // Clears the shared pointer only if it is this view, so destroying another instance leaves the
  // current one reachable.
  if (mi_this == this) mi_this = nullptr;
}

void ViewSettings::Init() {
  SdkSingletons::Claim(mi_this, this);
  for (ASubViewSetting* tab : Tabs())
    if (tab) tab->Init();
  gameObject().SetActive(false);
}

void ViewSettings::Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  if (_onBeforeShowing) _onBeforeShowing(true);
  if (m_isOpen) {
    // One caller at a time: the first keeps its screen, the second hears it closed.
    eng::Log::Error("ViewSettings: Show while open; the new caller is refused");
    if (_onBeforeShowing) _onBeforeShowing(false);
    if (_onFinish) _onFinish();
    return;
  }
  // Set before the gate answers, so a second Show made while the gate is up is already refused.
  m_isOpen = true;
  mDl_onBeforeShowing = std::move(_onBeforeShowing);
  mDL_onFinish = std::move(_onFinish);
  if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Activated(false);
  IViewParentControl* gate = ViewParentControl::_this();
  if (!gate) {
    eng::Log::Error("ViewSettings: no parental gate; the settings stay shut");
    // A missing gate counts as a refusal: the caller still gets before-showing false and finish,
    // and the layer activated above is released.
    return OnGate(EButtonResponse::_ESC);
  }
  gate->Show([this](EButtonResponse::E answer) { OnGate(answer); });
}

void ViewSettings::OnGate(EButtonResponse::E _answer) {
  if (_answer != EButtonResponse::_YES) {
    CallOnce(mDl_onBeforeShowing, false);
    return Finish();
  }
  // The screen appears under full black, but the main tab is activated only when the fade has
  // cleared. Until then mi_subViewSettingActive is null, and OnClick uses that to ignore the tab
  // links.
  ThroughBlack([this] { Appear(); }, [this] { Activate(mc_subViewSettingMain); });
}

void ViewSettings::Appear() {
  AView::Show();
  Layout(TambroViews::_isScreenPortrait());
  eng::EventTrace::Emit("view", {{"name", "settings"}, {"op", "show"}});
}

void ViewSettings::Hide() {
  // Does nothing while the gate is up or another screen has paused the settings, since the object
  // is inactive then.
  if (!m_isOpen || !gameObject().activeSelf()) return;
  ThroughBlack(
      [this] {
        // The tab is let go while the screen is black, so the change is not seen. m_isOpen stays
        // true until the fade has cleared and Finish runs, so a Show during the closing fade is
        // refused.
        if (mi_subViewSettingActive) mi_subViewSettingActive->Deactivated();
        mi_subViewSettingActive = nullptr;
        AView::Hide();
        eng::EventTrace::Emit("view", {{"name", "settings"}, {"op", "hide"}});
        CallOnce(mDl_onBeforeShowing, false);
      },
      [this] { Finish(); });
}

void ViewSettings::Finish() {
  m_isOpen = false;
  if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Deactivated();
  CallOnce(mDL_onFinish);
}

void ViewSettings::SetPause(bool _isPause) {
  if (!m_isOpen) return;
  // Only the object's visibility changes: the active tab, the callbacks and the hold on the layer
  // all stay, so resuming needs no new fade or gate.
  gameObject().SetActive(!_isPause);
  if (!_isPause) AnnounceTargets();
}

ASubViewSetting* ViewSettings::TabOf(EButton::E _role) const {
  switch (_role) {
    case EButton::_VIEW_SETTING_MAIN:
      return mc_subViewSettingMain;
    case EButton::_VIEW_SETTING_LEGAL:
      return mc_subViewSettingLegal;
    case EButton::_VIEW_SETTING_SUPORT:
      return mc_subViewSettingSuport;
    default:
      return nullptr;
  }
}

void ViewSettings::OnClick(AButton* _button) {
  EButton::E role = _button->_eButton();
  if (role == EButton::_QUIT) return Hide();
  // The profile role has no tab here; returning keeps it from reaching the active tab as an
  // ordinary button.
  if (role == EButton::_VIEW_SETTING_PROFILE) return;
  if (ASubViewSetting* tab = TabOf(role)) {
    // Before the opening fade has shown the first tab there is nothing to switch from.
    if (!mi_subViewSettingActive) return;
    return Activate(tab);
  }
  if (mi_subViewSettingActive) mi_subViewSettingActive->OnClick(_button);
}

void ViewSettings::Activate(ASubViewSetting* _tab) {
  if (!_tab) return;
  // Choosing the tab that is already active deactivates it and activates it again. The loop below
  // also covers tabs that were never active, which matters on the first call.
  if (mi_subViewSettingActive) mi_subViewSettingActive->Deactivated();
  for (ASubViewSetting* other : Tabs())
    if (other && other != _tab) other->Deactivated();  // every other link in the disabled colour
  mi_subViewSettingActive = _tab->Activated();
  AnnounceTargets();
}

float ViewSettings::Side() const { return mc_subViewSettingMain ? mc_subViewSettingMain->Side() : 1.0f; }

void ViewSettings::SetLanguage() {
  for (ASubViewSetting* tab : Tabs())
    if (tab) tab->SetLanguage();
  // Must keep the order of ml_buttonSubViewType, as the keys are matched to the links by index.
  static const char* kLinks[] = {"HSettings", "HLegal", "HSupport"};
  for (size_t i = 0; i < ml_buttonSubViewType.size(); ++i)
    if (ml_buttonSubViewType[i]) ml_buttonSubViewType[i]->SetLanguage(Locale(kLinks[i]));
  if (mc_butPlay) mc_butPlay->SetLanguage(Locale("butPlay"));
  // New texts have new widths, so the link row and the leave button's text must be fitted again.
  Layout(TambroViews::_isScreenPortrait());
}

void ViewSettings::Layout(bool portrait) {
  for (ASubViewSetting* tab : Tabs())
    if (tab) portrait ? tab->SetPortrait() : tab->SetLandscape();
  LayoutBars(portrait);
  LayoutPlay(portrait);
  AutoCorectorForButtons();
}

void ViewSettings::LayoutBars(bool portrait) {
  TambroViews* root = TambroViews::_this();
  if (!root) return;
  float xLeft = root->_xLeft();
  eng::Vec2 screen = root->_screenFullSize();
  Bars b = BarsOf(portrait, xLeft);
  // Where the language reads from right to left, the two edge containers change sides.
  float side = Side();
  // xLeft is the left edge, so side -1 swaps the two containers; what is placed inside them is
  // multiplied by the same side.
  Place(mh_transLeft, xLeft * side, 1);
  Place(mh_transRight, -xLeft * side, 1);
  ViewResources* r = ViewResources::_this();
  if (mc_spRenFon) {
    if (r) mc_spRenFon->sprite = r->_rect_180_angle_0_pivol_center();
    mc_spRenFon->SetSlicedSize({screen.x + 2 * kBleed, screen.y + 2 * kBleed});
  }
  if (mc_spRenTopFon) {
    if (r) mc_spRenTopFon->sprite = r->_rect_180_angle_0_pivol_topCenter();
    // The extra height goes above the screen only: in portrait a bar 0.32 high hangs from 1.02, so
    // its lower edge stays at 0.7, where the line is placed.
    mc_spRenTopFon->SetSlicedSize({screen.x + 2 * kBleed, b.top + kBleed});
    Place(&mc_spRenTopFon->transform(), 0, 1 + kBleed);
  }
  Place(mh_transLineCenter, xLeft, 1 - b.top);
  if (mc_spRenLineCenter) {
    if (r) mc_spRenLineCenter->sprite = r->_rect_180_angle_0_pivol_topLeft();
    mc_spRenLineCenter->SetSlicedSize({screen.x, b.line});
  }
}

void ViewSettings::LayoutPlay(bool portrait) {
  TambroViews* root = TambroViews::_this();
  if (!mc_butPlay || !root) return;
  Bars b = BarsOf(portrait, root->_xLeft());
  Place(&mc_butPlay->transform(), b.playAt.x * Side(), b.playAt.y);
  if (ViewResources* r = ViewResources::_this()) mc_butPlay->SetBgSprite(r->_rect_180_angle_34_pivol_center());
  if (mc_butPlay->mh_spRen) mc_butPlay->mh_spRen->SetSlicedSize(b.play);
  mc_butPlay->SetBgColliderSize(b.play.x, b.play.y);
  if (!mc_butPlay->mh_text) return;
  mc_butPlay->mh_text->fontSize = kPlayFont;
  // The font is reset to kPlayFont first, so shrinking starts from full size on each layout and
  // does not add up.
  TextFit::ShrinkToWidth(*mc_butPlay->mh_text, b.play.x * kTextRoom);
}

void ViewSettings::AutoCorectorForButtons() {
  TambroViews* root = TambroViews::_this();
  if (!root) return;
  bool portrait = TambroViews::_isScreenPortrait();
  Bars b = BarsOf(portrait, root->_xLeft());
  float width = root->_screenFullSize().x;
  // In landscape the links share the bar with the leave button at the right.
  float room = portrait ? width - 2 * b.linkStart : width - b.linkStart - b.linkGap - (b.play.x / 2 - b.playAt.x);
  int font = b.linkFont;
  float side = Side();
  eng::TextAnchor anchor = side > 0 ? eng::TextAnchor::MiddleLeft : eng::TextAnchor::MiddleRight;
  // Shrinks one font for all links until the row fits. A total of 4 in a room of 3 takes font 64
  // to 48; then the row is measured again, because the gaps do not shrink with the font. Taking at
  // least one off each round ensures progress when rounding would keep the size, and 16 rounds
  // bound the work.
  for (int guard = 0; guard < 16; ++guard) {
    float total = b.linkGap * float(ml_buttonSubViewType.size() - 1);
    for (ButtonTextLine* link : ml_buttonSubViewType) {
      if (!link) continue;
      link->SetPortrait(anchor, font, b.linkBox);
      total += TambroViews::WidthOf(*link->mh_text);
    }
    if (total <= room || font <= 1) break;
    font = std::max(1, std::min(font - 1, int(float(font) * room / total)));
  }
  float x = b.linkStart;
  for (ButtonTextLine* link : ml_buttonSubViewType) {
    if (!link || !link->mh_text) continue;
    // The anchor is the link's outer end, so with side -1 the same running x counts from the right
    // and the texts grow leftwards.
    Place(&link->transform(), x * side, b.linkY);
    x += TambroViews::WidthOf(*link->mh_text) + b.linkGap;
  }
}

namespace {
DL_OnDone PauseSettings(bool _isPause) {
  return [_isPause] {
    // The view is looked up when the callback runs, not captured, so a callback that outlives the
    // settings does nothing.
    if (IViewSettings* settings = ViewSettings::_this()) settings->SetPause(_isPause);
  };
}
}  // namespace

void ViewSettings::OpenLanguages() {
  IViewLanguages* languages = ViewLanguages::_this();
  if (!languages) return eng::Log::Error("ViewSettings: no languages screen to open");
  // The first callback pauses the settings and the second resumes them. Without a languages screen
  // neither is handed over, so the settings stay as they are.
  languages->Show(PauseSettings(true), PauseSettings(false));
}

void ViewSettings::OpenLegal(EButton::E _role) {
  IViewLegal* legal = ViewLegal::_this();
  if (!legal) return eng::Log::Error("ViewSettings: no legal screen to open");
  legal->Show(_role, PauseSettings(true), PauseSettings(false));
}
