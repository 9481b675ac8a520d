/*
 * Shows a live text record for each ad kind in a scrolling list, toggled by a key listener that
 * works even while the view is hidden. Each update takes a new snapshot, rewrites only the texts
 * that differ and restacks the blocks if one did. Layout runs on Show, on a change of orientation
 * and when the screen size differs from the last one laid out. It sets font and wrap width before
 * stacking, because the blocks' heights depend on them.
 */
#include "sdk/Views/Screens/ViewAdInspector.h"

#include <SDL.h>

#include <algorithm>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/SdlEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Ads/Inspector/AdInspector.h"
#include "sdk/Ads/Inspector/AdInspectorText.h"
#include "sdk/SdkSingletons.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Scroll.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"

namespace {
// Keys into the snapshot, matched by index to mh_textKinds, so order and spelling both matter.
constexpr const char* kKinds[] = {"Banner", "Interstitial", "Reward", "gametop"};
constexpr float kMargin = 0.05f;  // world units; the screen is 2 high
constexpr float kHeader = 0.18f;
constexpr float kGap = 0.04f;
// The widest character's share of an em in the list's font, for the room of a line.
constexpr float kAdvancePerEm = 0.62f;

void SetLocal(eng::Transform& t, float x, float y) { t.setLocalPosition({x, y, t.localPosition().z}); }
}  // namespace

ViewAdInspector::~ViewAdInspector() {
  // The listener captures this, so it must be removed before the view is gone.
  if (m_keyListener) eng::SdlEvents::RemoveListener(m_keyListener);
  if (mi_this == this) mi_this = nullptr;
}

void ViewAdInspector::Init() {
  SdkSingletons::Claim(mi_this, this);
  m_keyListener = eng::SdlEvents::AddListener([this](const SDL_Event& e) {
    // Repeats are ignored, or holding the key would flip the view open and shut.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F10 && !e.key.repeat) Toggle();
  });
  if (mh_textTitle) mh_textTitle->text = "Ad inspector";
  if (mh_butClose) mh_butClose->SetLanguage("Close (F10)");
  if (mc_scroll) mc_scroll->Init([this](AButton* b) { OnClick(b); });
  gameObject().SetActive(false);
  // Comes last, since Show returns at once on an active object and needs the texts and scroll set
  // up above.
  if (AdInspector::TakeOpenAtStart()) Show();
}

bool ViewAdInspector::_isShowing() const { return gameObject().activeSelf(); }

std::string ViewAdInspector::TextOf(size_t kind) const {
  return kind < mh_textKinds.size() && mh_textKinds[kind] ? mh_textKinds[kind]->text : std::string();
}

void ViewAdInspector::Toggle() { _isShowing() ? Hide() : Show(); }

void ViewAdInspector::Show() {
  if (_isShowing()) return;
  AView::Show();
  // If there is no root yet, LayOut returns early and this zero size remains, so OnUpdate lays out
  // as soon as a root is there.
  m_laidOut = {0, 0};
  Refresh();
  LayOut();
  eng::EventTrace::Emit("view", {{"name", "adInspector"}, {"op", "show"}});
  AnnounceTargets();
}

void ViewAdInspector::Hide() {
  if (!_isShowing()) return;
  AView::Hide();
  eng::EventTrace::Emit("view", {{"name", "adInspector"}, {"op", "hide"}});
}

void ViewAdInspector::OnClick(AButton* _button) {
  if (_button == mh_butClose) Hide();
}

void ViewAdInspector::OnUpdate() {
  Refresh();
  TambroViews* root = TambroViews::_this();
  if (root && root->_screenFullSize() != m_laidOut) LayOut();
  AView::OnUpdate();
  // Asked after AView::OnUpdate, so the scroll is left alone if the view was hidden during it.
  if (mc_scroll && _isShowing()) mc_scroll->OnUpdater();
}

void ViewAdInspector::Refresh() {
  AdInspector::Json snapshot = AdInspector::Snapshot();
  bool changed = false;
  for (size_t i = 0; i < mh_textKinds.size(); ++i) {
    if (!mh_textKinds[i]) continue;
    std::string text = AdInspectorText::Of(kKinds[i], snapshot["kinds"][kKinds[i]]);
    // Skipping equal texts avoids restacking the list on frames where nothing changed.
    if (text == mh_textKinds[i]->text) continue;
    mh_textKinds[i]->text = std::move(text);
    changed = true;
  }
  if (changed) Stack();
}

// The kinds' blocks one under the other; the scroll's end under the last.
void ViewAdInspector::Stack() {
  // Places run downwards from 0: blocks 0.5 and 0.3 high stand at 0 and -0.54, and the next place
  // is -0.88. The end marker therefore includes one gap below the last block.
  float y = 0;
  for (eng::Text* text : mh_textKinds) {
    if (!text) continue;
    SetLocal(text->transform(), 0, y);
    y -= text->height() + kGap;
  }
  if (mc_scroll && mc_scroll->mh_transPointBottonRight) SetLocal(*mc_scroll->mh_transPointBottonRight, 0, y);
}

void ViewAdInspector::LayOut() {
  TambroViews* root = TambroViews::_this();
  if (!root) return;
  const eng::Vec2 size = root->_screenFullSize();
  m_laidOut = size;
  // The origin is the screen's centre: a screen of 3.6 by 2 gives left -1.75, top 0.95 and width
  // 3.5.
  const float left = -size.x / 2 + kMargin, top = size.y / 2 - kMargin;
  const float width = size.x - 2 * kMargin;
  if (mh_spRenBg) {
    if (ViewResources* r = ViewResources::_this()) mh_spRenBg->sprite = r->_rect_180_angle_0_pivol_center();
    mh_spRenBg->SetSlicedSize(size);
  }
  if (mh_collider) mh_collider->setSize(size);
  if (mh_spRenHeader) {
    if (ViewResources* r = ViewResources::_this()) mh_spRenHeader->sprite = r->_rect_180_angle_0_pivol_center();
    mh_spRenHeader->SetSlicedSize({size.x, kHeader + kMargin});
    // With a height of 2 the header is 0.23 high and centred at 0.885, so it spans 1 to 0.77,
    // exactly where the list starts.
    SetLocal(mh_spRenHeader->transform(), 0, size.y / 2 - (kHeader + kMargin) / 2);
  }
  eng::Text* sample = mh_textKinds[0];
  // One font pixel is characterSize / 10 world units: as large as lets the longest line fit.
  const float unitsPerPixel = sample ? sample->characterSize * 0.1f : 0.001f;
  // At 0.001 units per pixel a width of 1 gives 1 / (64 * 0.62 * 0.001) = 25.2, so font 25; a
  // width of 3.5 would give 88 and is capped at kFontMax.
  const int font = std::min(kFontMax, int(width / (kLongestLine * kAdvancePerEm * unitsPerPixel)));
  if (mh_textTitle) {
    mh_textTitle->fontSize = int(font * 1.5f);
    SetLocal(mh_textTitle->transform(), left, top - kHeader / 2);
  }
  if (mh_butClose && mh_butClose->mh_text) {
    mh_butClose->mh_text->fontSize = int(font * 1.3f);
    SetLocal(mh_butClose->transform(), size.x / 2 - kMargin, top - kHeader / 2);
    const float w = TambroViews::WidthOf(*mh_butClose->mh_text);
    mh_butClose->SetBgColliderSize(w + kMargin, kHeader);
    // The text runs left from its place at the right margin, so the box is moved half the text's
    // width left to lie over it.
    if (mh_butClose->mh_boxCollider) mh_butClose->mh_boxCollider->setOffset({-w / 2, 0});
  }
  for (eng::Text* text : mh_textKinds) {
    if (!text) continue;
    text->fontSize = font;
    text->wrapWidth = width;
  }
  if (mc_scroll) {
    const float visible = size.y - kHeader - 2 * kMargin;
    SetLocal(mc_scroll->transform(), left, top - kHeader);
    // The scroll's origin is the list's top left corner, so the box's centre lies half a width
    // right and half a height down.
    mc_scroll->SetColliderSize({width, visible}, {width / 2, -visible / 2});
    // Needed even if no text changed, as the new font and wrap width alter the heights; it must
    // also precede the read of the end marker below.
    Stack();
    mc_scroll->SetPositionStart(
        mc_scroll->mh_transPointBottonRight ? mc_scroll->mh_transPointBottonRight->localPosition().y : 0);
  }
}
