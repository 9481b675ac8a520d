/*
 * Shared behaviour of the settings tabs: showing or hiding a tab with its link's colour, looking
 * up its texts and laying its buttons out in rows. LayoutButtons places the rows first and styles
 * the buttons after, because the text fitting reads the scale the container has just been given. A
 * null button is skipped but keeps its slot, so keys and rows still match by index.
 */
#include "sdk/Views/Screens/Settings/ASubViewSetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/Common/ButtonTextLine.h"
#include "sdk/Views/Screens/Common/TextDirection.h"
#include "sdk/Views/Screens/Common/TextFit.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"

namespace {
constexpr float kPitch = 0.3f;  // row to row, container units
constexpr float kTopPortrait = 1.05f, kTopLandscape = 0.38f;
constexpr float kColumnX = 0.5f;   // the two landscape columns at -x and +x
constexpr float kTextRoom = 0.8f;  // of a button's width
}  // namespace

IASubViewSetting* ASubViewSetting::Activated() {
  gameObject().SetActive(true);
  ColourLink(true);
  return this;
}

void ASubViewSetting::Deactivated() {
  gameObject().SetActive(false);
  ColourLink(false);
}

void ASubViewSetting::ColourLink(bool active) const {
  TambroViews* root = TambroViews::_this();
  if (!mh_butLink || !mh_butLink->mh_text || !root) return;
  eng::Color c = active ? root->GetButtonColorActive() : root->GetButtonColorDisabled();
  mh_butLink->mh_text->color = c;
  if (mh_butLink->mh_spRen) mh_butLink->mh_spRen->color = c;
}

// The direction is judged from the tab's own "HSettings" text, so it follows whatever language the
// table currently answers in.
float ASubViewSetting::Side() const { return TextDirection::RightToLeft(Locale("HSettings")) ? -1.0f : 1.0f; }

// Without a table the full key comes back, so a button shows its key.
std::string ASubViewSetting::Locale(const std::string& key) const {
  ILocales* locales = Locales::_this();
  return locales ? locales->GetLocale(m_keyCategory + key) : m_keyCategory + key;
}

void ASubViewSetting::SetButtonTexts(const std::vector<std::string>& keys) {
  for (size_t i = 0; i < keys.size() && i < mmh_buttons.size(); ++i)
    if (mmh_buttons[i]) mmh_buttons[i]->SetLanguage(Locale(keys[i]));
}

void ASubViewSetting::PlaceRows(const std::vector<eng::Transform*>& rows, bool portrait) const {
  if (mh_transButtons) {
    eng::Vec3 p = mh_transButtons->localPosition();
    mh_transButtons->setLocalPosition({0, portrait ? -0.2f : 0.0f, p.z});
    float s = portrait ? 0.7f : 1.0f;
    mh_transButtons->setLocalScale({s, s, 1});
  }
  int columns = !portrait && rows.size() > 3 ? 2 : 1;
  // Rounded up, so the first column takes the odd row: 5 rows in landscape give (5 + 2 - 1) / 2 =
  // 3, with indices 0 to 2 in the first column and 3 and 4 in the second. No rows give 0, but then
  // the loop that divides by it does not run.
  int perColumn = int(rows.size() + columns - 1) / columns;
  float top = portrait ? kTopPortrait : kTopLandscape;
  float side = Side();  // the first column is where reading starts
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    int column = int(i) / perColumn, row = int(i) % perColumn;
    float x = columns == 1 ? 0.0f : (column == 0 ? -kColumnX : kColumnX) * side;
    eng::Vec3 p = rows[i]->localPosition();
    rows[i]->setLocalPosition({x, top - kPitch * float(row), p.z});
  }
}

void ASubViewSetting::StyleButtons(int fontSize) const {
  ViewResources* r = ViewResources::_this();
  for (AButton* b : mmh_buttons) {
    if (!b) continue;
    if (r) b->SetBgSprite(r->_rect_180_angle_34_pivol_center());
    if (b->mh_spRen) b->mh_spRen->SetSlicedSize({kButtonWidth, kButtonHeight});
    b->SetBgColliderSize(kButtonWidth, kButtonHeight);
    if (!b->mh_text) continue;
    // The full size goes back first, so a text shrunk for an earlier language or orientation can
    // grow again. Its room is 0.89 * 0.8 = 0.712 button units, times the button's world scale.
    b->mh_text->fontSize = fontSize;
    TextFit::ShrinkToWidth(*b->mh_text, kButtonWidth * kTextRoom * b->transform().lossyScale().x);
  }
}

void ASubViewSetting::LayoutButtons(bool portrait, int fontPortrait, int fontLandscape) const {
  std::vector<eng::Transform*> rows;
  for (AButton* b : mmh_buttons) rows.push_back(b ? &b->transform() : nullptr);
  PlaceRows(rows, portrait);
  StyleButtons(portrait ? fontPortrait : fontLandscape);
}
