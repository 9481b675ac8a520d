/*
 * Fits a flag and a name of any size into a button of fixed size. Init stores the language id and
 * the flag; SetLanguage builds its text key from that id, so Init has to come first. Place sets
 * the background, the tap box and the name's position, the same way for both orientations.
 */
#include "sdk/Views/Screens/LanguagesButton.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/Common/TextFit.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"

namespace {
constexpr float kFlagHeight = 0.13f;
// Comes to -0.286, to the left of where the name starts.
constexpr float kFlagX = -kFlagHeight * 2.2f;
constexpr float kNameX = -0.16f;                                           // the name's left edge
// 0.84 / 2 + 0.16 - 0.04 = 0.54 of the button's units.
constexpr float kNameRoom = LanguagesButton::kWidth / 2 - kNameX - 0.04f;  // to the right edge, less a margin
constexpr int kNameFont = 60;
}  // namespace

void LanguagesButton::Init(float, float, int32_t _languageID, const eng::SpritePtr& _flag) {
  m_languageID = _languageID;
  if (mh_sprFlag) mh_sprFlag->sprite = _flag;
  FitFlag();
}

// Flags come in their pictures' sizes: each is drawn at one height.
void LanguagesButton::FitFlag() {
  if (!mh_sprFlag || !mh_sprFlag->sprite) return;
  eng::Vec2 size = mh_sprFlag->sprite->size();
  // One factor for both axes keeps the flag's proportions: a flag 0.26 high gets 0.5. A picture
  // without height keeps scale 1 instead of dividing by zero.
  float s = size.y > 0 ? kFlagHeight / size.y : 1;
  mh_sprFlag->transform().setLocalScale({s, s, 1});
  float z = mh_sprFlag->transform().localPosition().z;
  mh_sprFlag->transform().setLocalPosition({kFlagX, 0, z});
}

void LanguagesButton::SetLanguage(const std::string& _category) {
  ILocales* locales = Locales::_this();
  std::string key = _category + "lan" + std::to_string(m_languageID);
  if (!mh_text) return;
  // Without a locale table the key itself is shown.
  mh_text->text = locales ? locales->GetLocale(key) : key;
  // Set afresh each time, so a short name after a long one returns to full size.
  mh_text->fontSize = kNameFont;
  // The room is in the button's units; the text measures in the world's.
  TextFit::ShrinkToWidth(*mh_text, kNameRoom * std::abs(transform().lossyScale().x));
}

void LanguagesButton::SetActive() {
  if (mh_spRen && TambroViews::_this()) mh_spRen->color = TambroViews::_this()->GetButtonColorActive();
}

void LanguagesButton::SetDisabled() {
  if (mh_spRen && TambroViews::_this()) mh_spRen->color = TambroViews::_this()->GetButtonColorDisabled();
}

void LanguagesButton::Place(float _x, float _y) {
  if (mh_spRen) {
    if (ViewResources* r = ViewResources::_this()) mh_spRen->sprite = r->_rect_180_angle_34_pivol_center();
    mh_spRen->SetSlicedSize({kWidth, kHeight});
  }
  // The tap box matches the drawn background.
  SetBgColliderSize(kWidth, kHeight);
  transform().setLocalPosition({_x, _y, -0.1f});
  if (mh_text) {
    float z = mh_text->transform().localPosition().z;
    mh_text->transform().setLocalPosition({kNameX, 0, z});
  }
}
