/*
 * Fills, places and runs one card of the game list. Init copies the data and hooks the install
 * button; Layout then poses the parts for an orientation, and SetLanguage follows it because it
 * fits the install text to the button size and font that Layout sets. The icon arrives separately
 * through OnIcon, before or after a layout, and both paths end in SetIconSprite. A finished press
 * of the install button reaches OnClick, which reports it and then opens the page or asks the
 * gate.
 */
#include "sdk/Views/Screens/GameTop/GameTopListItem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/Net/UrlText.h"
#include "sdk/Views/Screens/AdUnits/ViewAdUnits.h"
#include "sdk/Views/Screens/Common/TextFit.h"
#include "sdk/Views/Screens/GameTop/ButtonGameListItem.h"
#include "sdk/Views/Screens/GameTop/GameListLayout.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/ViewResources.h"
#include "sdk/VivuriDev.h"

namespace {
// Changes x and y only; z is kept, so the depth that Init gives the card survives each layout.
void Place(eng::Transform& t, eng::Vec2 at) {
  eng::Vec3 p = t.localPosition();
  t.setLocalPosition({at.x, at.y, p.z});
}
void Place(eng::Component* c, eng::Vec2 at) {
  if (c) Place(c->transform(), at);
}
void Show(eng::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void PlaceBadge(eng::GameObject* badge, eng::Vec2 at, eng::SpritePtr sprite) {
  if (!badge) return;
  Place(badge->transform(), at);
  if (auto* picture = badge->GetComponent<eng::SpriteRenderer>()) picture->sprite = std::move(sprite);
}
}  // namespace

void GameTopListItem::Init(const RuleCrossData& _data) {
  m_data = _data;
  // The handler holds a bare pointer to this item, so the button must not finish a press after the
  // item is gone.
  if (mc_buttonGameListItem) mc_buttonGameListItem->mDL_onDone = [this] { OnClick(); };
  eng::Vec3 p = transform().localPosition();
  transform().setLocalPosition({p.x, p.y, -0.1f});
  if (mh_textTitle) mh_textTitle->text = m_data.m_title;
  if (mh_textDesc) {
    mh_textDesc->text = m_data.m_description;
    mh_textDesc->SetShown(false);
  }
  bool paid = m_data.m_isPayed > 0;
  Show(mh_objIsPayed, paid);
  if (mh_spRenRect) mh_spRenRect->SetShown(paid);
  Show(mh_objIsBest, m_data.m_isBest > 0);
}

void GameTopListItem::Layout(const GameListLayout& _layout, int _index, float _fit) {
  const GameListLayout& l = _layout;
  eng::Vec2 at = l.ItemPosition(_index);
  // Position and scale shrink by the same factor, so the gaps between cards keep their proportion
  // to the cards.
  Place(transform(), {at.x * _fit, at.y * _fit});
  transform().setLocalScale({_fit, _fit, 1});
  ViewResources* r = ViewResources::_this();
  // The pivot is the top centre, which makes the card hang down from the item's origin. Background
  // and frame share this sprite and differ in size.
  auto card = r ? ViewResources::CreateSprite(r->Texture("mr_rect_180_angle_34_texture"), {0.5f, 1},
                                              eng::SpriteBorder{60, 60, 60, 60}, 500)
                : nullptr;
  if (mh_spRenBg) {
    mh_spRenBg->sprite = card;
    mh_spRenBg->SetSlicedSize(l.cardSize);
  }
  if (mh_spRenRect) {
    mh_spRenRect->sprite = card;
    mh_spRenRect->SetSlicedSize({l.cardSize.x * l.frameScale.x, l.cardSize.y * l.frameScale.y});
    // The frame is raised a little to show on both edges: in portrait it is 0.309 high against the
    // card's 0.3, so with y 0.005 it stands out 0.005 above and 0.004 below.
    Place(mh_spRenRect, {0, l.frameY});
  }
  // Remembered because the icon may arrive after this layout, and OnIcon has no layout at hand.
  iconPixelsPerUnit_ = l.iconPixelsPerUnit;
  iconMaxHeight_ = l.iconMaxHeight;
  Place(mh_spRenIcon, l.iconPosition);
  SetIconSprite();
  if (mc_buttonGameListItem) {
    auto green = r ? ViewResources::CreateSprite(r->Texture("mr_butGreen"), {0.5f, 0.5f},
                                                 eng::SpriteBorder{50, 0, 50, 0}, l.installPixelsPerUnit)
                   : nullptr;
    mc_buttonGameListItem->SetBgSprite(green);
    if (mh_spRenButInstall) mh_spRenButInstall->SetSlicedSize(l.installSize);
    mc_buttonGameListItem->SetBgColliderSize(l.installSize.x, l.installSize.y);
    Place(mc_buttonGameListItem, l.installPosition);
  }
  // This undoes any shrinking done by SetLanguage, which has to run again after a layout to refit
  // the text.
  if (mh_textButInstall) mh_textButInstall->fontSize = l.installFont;
  LayOutTitle(l);
  if (mh_textDesc) {
    Place(mh_textDesc, l.descPosition);
    mh_textDesc->fontSize = l.descFont;
  }
  PlaceBadge(mh_objIsPayed, l.paidPosition, r ? r->_isPayedGame() : nullptr);
  PlaceBadge(mh_objIsBest, l.bestPosition, r ? r->_isBestGame() : nullptr);
  if (mh_textIsPayed) {
    Place(mh_textIsPayed, l.paidTextPosition);
    mh_textIsPayed->fontSize = l.paidFont;
  }
}

// A long title takes two lines before its font shrinks, and a parent can still read it: the two lines
// grow upwards from where one line would end, to the card's top, clear of the install button.
void GameTopListItem::LayOutTitle(const GameListLayout& _layout) {
  if (!mh_textTitle) return;
  eng::Text& title = *mh_textTitle;
  Place(mh_textTitle, _layout.titlePosition);
  // Text and font start afresh each time, since an earlier fit may have left a line break, an
  // ellipsis or a smaller font in them.
  title.text = m_data.m_title;
  title.fontSize = _layout.titleFont;
  float scale = std::abs(title.transform().lossyScale().y);
  // A zero scale would be divided by below; the title then stays unfitted on its one-line place.
  if (scale <= 0) return;
  float oneLine = title.height() / scale;
  float bottom = _layout.titlePosition.y - oneLine / 2;
  TextFit::FitTwoLines(title, _layout.titleWidth * scale, (_layout.titleTop - bottom) * scale, _layout.titleMinFont);
  float block = title.height() / scale;
  // Raising the centre by half the extra height keeps the bottom in place: a block 0.08 high over
  // a line of 0.04 moves up 0.02, to -0.077. A block lower than one line is not moved down.
  Place(mh_textTitle, {_layout.titlePosition.x, _layout.titlePosition.y + std::max(0.0f, block - oneLine) / 2});
}

void GameTopListItem::SetLanguage(const std::string& _install) {
  if (mh_textButInstall) mh_textButInstall->text = _install;
  // The install text may be wider in another language than the button.
  if (mh_textButInstall && mh_spRenButInstall)
    TextFit::ShrinkToWidth(*mh_textButInstall, mh_spRenButInstall->size.x * 0.9f);
}

// --- the icon

void GameTopListItem::OnIcon(std::shared_ptr<eng::Texture> _texture, float _now) {
  if (!_texture) {
    // Successive failures wait 1, 2, 4, 8, 16, 32 and then 60 seconds, the doubled 64 being
    // capped. An arrived icon sets the wait back to 0.
    retryWait_ = retryWait_ <= 0 ? kFirstRetry : std::min(kLastRetry, retryWait_ * 2);
    retryAt_ = _now + retryWait_;
    eng::Log::Warning("GameTopListItem: icon " + m_data.m_urlIcon + " failed; next try in " +
                      std::to_string(int(retryWait_)) + " s");
    return;
  }
  m_texture2DIcon = std::move(_texture);
  retryWait_ = 0;
  SetIconSprite();
}

// Without a texture the picture is cleared. In portrait a texture 512 pixels high needs 512 /
// 0.26, about 1969 pixels per unit, and is drawn 0.26 high; one of 100 pixels keeps the layout's
// 420 and is about 0.24 high.
void GameTopListItem::SetIconSprite() {
  if (!mh_spRenIcon) return;
  if (!m_texture2DIcon) {
    mh_spRenIcon->sprite = nullptr;
    return;
  }
  // The layout's density, unless that would make the icon taller than the card has room for.
  float ppu = std::max(iconPixelsPerUnit_, float(m_texture2DIcon->height()) / iconMaxHeight_);
  mh_spRenIcon->sprite = ViewResources::CreateSprite(m_texture2DIcon, {0.5f, 0.5f}, ppu);
}

// --- the press

std::string GameTopListItem::UrlClick() const {
  return ViewAdUnits::_domenUrlClick() + UrlText::EncodeAddress(m_data.m_urlClick);
}

void GameTopListItem::OnClick() {
  // Reported before the gate is asked, so a press counts even if the gate is then refused.
  if (INetRequest* net = NetRequest::_this())
    net->SendEventClick(EAdNetworkType::_GAME_OFFERS, EAdUnitType::_GAME_LIST, 0, 0, m_data.m_tambroAdId);
  std::string url = UrlClick();
  // A store page is a way out of the app: a child must not reach it by tapping at random.
  IVivuriDev* facade = VivuriDev::_this();
  // A missing facade is treated like kids mode: the page opens directly only when the mode is
  // known to be off.
  if (facade && !facade->_isKidsMode()) {
    eng::UrlOpener::Open(url);
    return;
  }
  IViewParentControl* gate = ViewParentControl::_this();
  if (!gate) {
    eng::Log::Error("GameTopListItem: no parental gate in kids mode; the store page stays closed");
    return;
  }
  // The callback owns a copy of the address and does not touch the item, so the answer may come
  // after the item is gone. Any answer but yes leaves the page closed.
  gate->Show([url](EButtonResponse::E _answer) {
    if (_answer == EButtonResponse::_YES) eng::UrlOpener::Open(url);
  });
}
