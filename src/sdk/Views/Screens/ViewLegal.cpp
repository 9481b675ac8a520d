/*
 * Shows one legal document in a scroll with a link under it. Show checks the role and opens the
 * page; on black SetType loads the text and Layout wraps it, places the link below it and sets
 * where the scroll ends. Each of these steps needs the one before, since the link's place and the
 * scroll's end both follow from the wrapped height. me_buttonType holds the shown role from then
 * until the closing fade is black, and Link builds its address from it.
 */
#include "sdk/Views/Screens/ViewLegal.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Text.h"
#include "sdk/Net/UrlText.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroConfig.h"
#include "sdk/Views/Screens/Common/ButtonTextLine.h"
#include "sdk/Views/Screens/ViewLegalBody.h"
#include "sdk/Views/Scroll.h"
#include "sdk/Views/TambroViews.h"

namespace {
constexpr float kLinkGap = 0.21f;    // from the text's end to the link
constexpr float kEndGap = 0.18f;     // below the link, where the scroll ends
constexpr float kLinkBox = 0.12f;    // the link's box height
constexpr float kBodyShare = 0.84f;  // of the screen's width
// Font sizes by orientation: the body's wraps, the link's is one line.
struct Fonts {
  int body, link;
};
constexpr Fonts kPortraitFonts{42, 22}, kLandscapeFonts{68, 33};

// The name doubles as the resource's file name, and nullptr marks a role that has no document.
const char* RoleName(EButton::E type) {
  switch (type) {
    case EButton::_PRIVACY_POLICY:
      return "_PRIVACY_POLICY";
    case EButton::_TERMS_OF_USE:
      return "_TERMS_OF_USE";
    default:
      return nullptr;
  }
}

void SetY(eng::Transform& t, float y) {
  eng::Vec3 p = t.localPosition();
  t.setLocalPosition({p.x, y, p.z});
}
}  // namespace

ViewLegal::~ViewLegal() {
  if (mi_this == this) mi_this = nullptr;
}

void ViewLegal::Init() {
  SdkSingletons::Claim(mi_this, this);
  gameObject().SetActive(false);
  if (mc_scroll) mc_scroll->Init([this](AButton* b) { OnClick(b); });
}

std::string ViewLegal::Document(EButton::E _type) {
  const char* name = RoleName(_type);
  if (!name) return {};
  // For the privacy policy this reads Tambro/Views/Legal/_PRIVACY_POLICY.txt; a failed load
  // becomes an empty text.
  return eng::Resources::LoadText(std::string(kFolder) + name, ".txt").value_or("");
}

void ViewLegal::Show(EButton::E _type, DL_OnDone _onPause, DL_OnDone _onFinish) {
  // Refused before any fade: on-pause is not called, and on-finish runs at once so that the caller
  // is not left waiting.
  if (!RoleName(_type)) {
    eng::Log::Error("ViewLegal: Show with role " + std::to_string(int(_type)) + ", which is no document");
    if (_onFinish) _onFinish();
    return;
  }
  Open(std::move(_onPause), std::move(_onFinish), [this, _type] {
    SetType(_type);
    ToStart();
  });
}

void ViewLegal::SetType(EButton::E _type) {
  me_buttonType = _type;
  // Must be set before Layout, which wraps m_text.
  m_text = Document(_type);
  if (mh_textBodyLink) mh_textBodyLink->SetLanguage(Locale("linkToSite"));
  Layout(TambroViews::_isScreenPortrait());
}

// The scroll's end follows the text's wrapped height; setting it takes the content to its start.
void ViewLegal::ToStart() {
  if (!mc_scroll || !mh_transBody || !mh_transBodyLink) return;
  // The link's y counts from the body, so the two add up. A block 3 units high puts the link at
  // -3.21, and the scroll ends at -0.24 - 3.21 - 0.18 = -3.63.
  mc_scroll->SetPositionStart(mh_transBody->localPosition().y + mh_transBodyLink->localPosition().y - kEndGap);
}

void ViewLegal::SetPositionBodyLink() {
  if (!mh_transBodyLink || !mh_textBody) return;
  // Valid only after SetText, which sets the height this reads.
  SetY(*mh_transBodyLink, -kLinkGap - mh_textBody->height());
}

void ViewLegal::OnUpdate() {
  if (mc_scroll) UpdateScroll(*mc_scroll);
}

void ViewLegal::OnClick(AButton* _button) {
  switch (_button->_eButton()) {
    case EButton::_QUIT:
      // Cleared on black rather than at the tap, so the role holds while the page can still be
      // seen.
      return Close([this] { me_buttonType = EButton::_NONE; });
    case EButton::_LEGAL_TO_LINK:
      // isOpen turns false as soon as a close begins, so a late tap opens no browser.
      if (isOpen()) eng::UrlOpener::Open(Link());
      return;
    default:
      return;
  }
}

std::string ViewLegal::Link() const {
  // Every role but the terms leads to the policy page.
  const char* page = me_buttonType == EButton::_TERMS_OF_USE ? "terms" : "policy";
  return UrlText::EncodeAddress(UrlText::Join(TambroConfig::_this().centre.m_urlYourSite, page));
}

void ViewLegal::Layout(bool _portrait) {
  // The strip's height is the body's offset turned positive, 0.24, so its lower edge meets the top
  // of the document at rest.
  LayoutPage(_portrait, -kBodyY);
  TambroViews* root = TambroViews::_this();
  if (!root) return;
  eng::Vec2 screen = root->_screenFullSize();
  if (mc_scroll) mc_scroll->SetColliderSize(screen, {0, -screen.y / 2});
  if (mh_transBody) SetY(*mh_transBody, kBodyY);
  const Fonts& fonts = _portrait ? kPortraitFonts : kLandscapeFonts;
  if (mh_textBody) mh_textBody->SetText(m_text, fonts.body, kBodyShare * screen.x);
  if (mh_textBodyLink) {
    if (_portrait)
      mh_textBodyLink->SetPortrait(eng::TextAnchor::MiddleCenter, fonts.link, kLinkBox);
    else
      mh_textBodyLink->SetLandscape(eng::TextAnchor::MiddleCenter, fonts.link, kLinkBox);
  }
  SetPositionBodyLink();
  // A new width wraps the text to a new height, so the old scroll end no longer fits; an open page
  // goes back to its top.
  if (isOpen()) ToStart();
}
