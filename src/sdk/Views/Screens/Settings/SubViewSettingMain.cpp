/*
 * The main tab: it shows the stored music and sound states, lays out two switches above the
 * buttons and sends presses to the settings views or the SDK centre. Activated reads the states
 * again each time the tab is shown, while the switches store their own changes. A change of
 * language or orientation ends in Layout, which places the rows, then styles the buttons, and only
 * then fits the switches and the flag inside their rows.
 */
#include "sdk/Views/Screens/Settings/SubViewSettingMain.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/TambroCenter.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/Common/TextFit.h"
#include "sdk/Views/Screens/Settings/ButtonSettingSwitch.h"
#include "sdk/Views/Screens/Settings/ViewSettings.h"
#include "sdk/Views/TambroViews.h"

namespace {
// Places in a row's own units (a row is ASubViewSetting::kButtonWidth wide).
constexpr float kIconX = -0.37f, kIconHeight = 0.12f;
constexpr float kLabelX = -0.28f;
constexpr float kSwitchX = 0.33f, kTrackHalfWidth = 0.09f;
constexpr float kFlagX = -0.33f;
constexpr float kLanguageTextX = 0.07f, kLanguageTextRoom = 0.62f;

// Scales evenly from the sprite's own height: one 0.48 high brought to 0.12 gets a scale of 0.25.
// A missing sprite or a zero height leaves the scale alone, which also avoids dividing by zero.
void ScaleToHeight(eng::SpriteRenderer* sprite, float height) {
  if (!sprite || !sprite->sprite) return;
  float h = sprite->sprite->size().y;
  if (h <= 0) return;
  float s = height / h;
  sprite->transform().setLocalScale({s, s, 1});
}
}  // namespace

SubViewSettingMain::~SubViewSettingMain() {
  // Clears the singleton only if it still points here, so destroying an old tab cannot unregister
  // a newer one.
  if (mi_this == this) mi_this = nullptr;
}

void SubViewSettingMain::Init() { Register(mi_this, this); }

bool SubViewSettingMain::CanChooseLanguage() {
  ILocales* locales = Locales::_this();
  return locales && locales->_languagesAvailable().size() >= 2;
}

IASubViewSetting* SubViewSettingMain::Activated() {
  if (TambroCenter* centre = TambroCenter::_center()) {
    if (mc_butMusic) mc_butMusic->SetStatus(centre->GetMusic());
    if (mc_butSound) mc_butSound->SetStatus(centre->GetSound());
  }
  if (AButton* language = LanguageButton(); language && language->mh_spRen) {
    TambroViews* root = TambroViews::_this();
    if (root)
      language->mh_spRen->color = CanChooseLanguage() ? root->GetButtonColorActive() : root->GetButtonColorDisabled();
  }
  return ASubViewSetting::Activated();
}

void SubViewSettingMain::OnClick(AButton* _button) {
  // Handled before the centre is looked up, because choosing a language does not need one.
  if (_button->_eButton() == EButton::_LANGUAGE) {
    if (CanChooseLanguage()) ViewSettings::OpenLanguages();
    return;
  }
  TambroCenter* centre = TambroCenter::_center();
  if (!centre) return eng::Log::Error("SubViewSettingMain: no SDK centre to open the link");
  switch (_button->_eButton()) {
    case EButton::_MORE_GAMES:
      return centre->MoreGames();
    case EButton::_SITE:
      return centre->OpenSite();
    case EButton::_RATE:
      return centre->RateAppGotoMarket();
    default:
      return;
  }
}

void SubViewSettingMain::SetLanguage() {
  if (mc_butMusic) mc_butMusic->SetLanguage(Locale("music"));
  if (mc_butSound) mc_butSound->SetLanguage(Locale("sound"));
  // The order must match mmh_buttons, and "language" must stay first because LanguageButton takes
  // index 0.
  SetButtonTexts({"language", "moreGames", "site", "rateNow"});
  if (ILocales* locales = Locales::_this(); locales && mh_butLanguageFlag)
    mh_butLanguageFlag->sprite = locales->GetLanguageFlag(locales->GetLanguage());
  // New texts have other widths and the reading side may have changed, so everything is placed and
  // fitted again.
  if (mh_transButtons) Layout(TambroViews::_isScreenPortrait());
}

void SubViewSettingMain::Layout(bool portrait) {
  std::vector<eng::Transform*> rows = {mc_butMusic ? &mc_butMusic->transform() : nullptr,
                                       mc_butSound ? &mc_butSound->transform() : nullptr};
  // The switches take rows 0 and 1. With four buttons there are six rows, so landscape puts music,
  // sound and language in the first column and the other three in the second.
  for (AButton* b : mmh_buttons) rows.push_back(b ? &b->transform() : nullptr);
  PlaceRows(rows, portrait);
  StyleButtons(portrait ? 55 : 65);
  for (ButtonSettingSwitch* s : {mc_butMusic, mc_butSound})
    if (s) LayoutSwitch(*s);
  PlaceFlag();
}

// Icon, label and switch from where reading starts.
void SubViewSettingMain::LayoutSwitch(ButtonSettingSwitch& _switch) const {
  float side = Side();
  // Comes first because it assigns the icon that is measured next and restores the font size that
  // the label is shrunk from.
  _switch.SetOrientation();
  _switch.SetBgColliderSize(kButtonWidth, kButtonHeight);
  ScaleToHeight(_switch.mh_spRenIcon, kIconHeight);
  if (_switch.mh_spRenIcon) _switch.mh_spRenIcon->transform().setLocalPosition({kIconX * side, 0, -0.01f});
  if (_switch.mh_text) {
    _switch.mh_text->anchor = side > 0 ? eng::TextAnchor::MiddleLeft : eng::TextAnchor::MiddleRight;
    _switch.mh_text->alignment = side > 0 ? eng::TextAlignment::Left : eng::TextAlignment::Right;
    eng::Transform& label = _switch.mh_text->transform();
    label.setLocalPosition({kLabelX * side, 0, label.localPosition().z});
    // From the label's start to just before the track: 0.33 - 0.09 - 0.02 + 0.28 = 0.5 row units.
    // Mirroring keeps the distance, so side plays no part.
    float room = (kSwitchX - kTrackHalfWidth - 0.02f - kLabelX) * _switch.transform().lossyScale().x;
    TextFit::ShrinkToWidth(*_switch.mh_text, room);
  }
  if (_switch.mh_transSwitchPoint && _switch.mh_transSwitchPoint->parent()) {
    // The knob's parent is moved, not the knob, whose own x is its on or off offset. That offset
    // is not mirrored: on stays at +x in both reading directions.
    eng::Transform& holder = *_switch.mh_transSwitchPoint->parent();
    holder.setLocalPosition({kSwitchX * side, 0, holder.localPosition().z});
  }
  _switch.SetStatus(_switch._status());  // the knob at its side again
}

void SubViewSettingMain::PlaceFlag() const {
  AButton* language = LanguageButton();
  if (!language) return;
  ScaleToHeight(mh_butLanguageFlag, kFlagHeight);
  float side = Side();
  if (mh_butLanguageFlag) mh_butLanguageFlag->transform().setLocalPosition({kFlagX * side, 0, -0.01f});
  if (!language->mh_text) return;
  eng::Transform& text = language->mh_text->transform();
  text.setLocalPosition({kLanguageTextX * side, 0, text.localPosition().z});
  // A second, tighter fit after StyleButtons: the flag takes part of the row, leaving 0.62 of a
  // unit instead of 0.712.
  TextFit::ShrinkToWidth(*language->mh_text, kLanguageTextRoom * language->transform().lossyScale().x);
}
