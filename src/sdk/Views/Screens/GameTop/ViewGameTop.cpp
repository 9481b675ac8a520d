/*
 * Drives a small widget that can count as showing while a pause keeps it inactive. Show queues
 * ShowQueued, which insists on an icon and then starts IEOpen; Hide runs IEClose, which ends in
 * HideLocal. Both animations scale the mask and share one routine name, so isAnimating covers
 * either. A tap opens the game list, which switches the widget's background and updates off until
 * it finishes. Layout stores the orientation's figures first, because SetSprites, FitTitle and
 * SetGravity read them.
 */
#include "sdk/Views/Screens/GameTop/ViewGameTop.h"

#include <algorithm>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/SdkSingletons.h"
#include "sdk/UMTD.h"
#include "sdk/Views/IViewsFullScreens.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Screens/Common/TextFit.h"
#include "sdk/Views/Screens/GameTop/ViewGameList.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace {
struct Look {
  float iconPixelsPerUnit;
  int titleFont;
  float iconY, titleY;
  float iconMaxHeight;  // a large icon from the backend is scaled down to stay under the title
};
constexpr Look kPortrait{600, 14, 0.03f, 0.2f, 0.135f};
constexpr Look kLandscape{330, 28, 0.05f, 0.366f, 0.29f};

const Look& LookOf(bool portrait) { return portrait ? kPortrait : kLandscape; }

void PlaceXY(eng::Transform& t, float x, float y) {
  // z is read back and kept, so placing a part does not change its depth.
  eng::Vec3 p = t.localPosition();
  t.setLocalPosition({x, y, p.z});
}

void Report(bool click) {
  INetRequest* net = NetRequest::_this();
  if (!net) return;
  if (click)
    net->SendEventClick(EAdNetworkType::_GAME_OFFERS, EAdUnitType::_GAME_TOP, 0, 0, "");
  else
    net->SendEventShowing(EAdNetworkType::_GAME_OFFERS, EAdUnitType::_GAME_TOP, 0, 0, "");
}
}  // namespace

// Destroying alive_ with the view makes the weak pointer in a queued Show expire, and ShowQueued
// is then not called.
ViewGameTop::~ViewGameTop() {
  *alive_ = false;
  if (mi_this == this) mi_this = nullptr;
}

void ViewGameTop::Init() {
  SdkSingletons::Claim(mi_this, this);
  if (mc_viewGameList) mc_viewGameList->Init();
  // m_isShowing is still false at the first call, so the widget starts hidden without a hide
  // event.
  HideLocal();
}

void ViewGameTop::OnUpdate() {
  // While the game list covers the widget hitTest_ is false and the base view's update is left
  // out.
  if (hitTest_) AView::OnUpdate();
}

void ViewGameTop::HideLocal() {
  // Must come before m_isShowing is cleared: only a widget that was showing reports that it was
  // hidden.
  if (m_isShowing) eng::EventTrace::Emit("view", {{"name", m_targetName}, {"op", "hide"}});
  closing_ = false;
  AView::Hide();
  m_isShowing = false;
  if (mh_textTitle) mh_textTitle->SetShown(false);
}

// --- showing and hiding

void ViewGameTop::Show(IOnLoaderAdUnit* _onLoaderAdUnit, IOnClientAdUnit* _onClientAdUnit,
                       const std::string& _urlClick) {
  if (m_isShowing) return;
  ViewAdUnits::Show(_onLoaderAdUnit, _onClientAdUnit, _urlClick);
  UMTD::Enqueue([this, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired()) ShowQueued();
  });
}

void ViewGameTop::ShowQueued() {
  // Checked again because two calls to Show can both be queued before the first one runs.
  if (m_isShowing) return;
  // m_isShowing stays false on this way out, so a later Show can try again once there is an icon.
  if (!SetSprites()) {
    eng::Log::Error("ViewGameTop: the game top has no icon; not shown");
    return;
  }
  // Set before the pause check, so that SetPause(false) knows there is a widget to bring back.
  m_isShowing = true;
  eng::EventTrace::Emit("view", {{"name", m_targetName}, {"op", "show"}});
  if (m_isPause) return;  // it shows up when the pause ends
  Report(false);
  if (mh_textTitle) mh_textTitle->SetShown(false);
  AView::Show();
  if (!isAnimating()) StartRoutine(kAnimation, IEOpen());
}

void ViewGameTop::Hide() {
  StopRoutine(kAnimation);
  // The game no longer wants it: a paused widget must not come back when the pause ends.
  if (!gameObject().activeSelf()) return m_isShowing ? HideLocal() : void();
  // m_isShowing stays true until IEClose reaches HideLocal, so a Show made during the closing is
  // ignored.
  StartRoutine(kAnimation, IEClose());
}

void ViewGameTop::SetPause(bool _isPause) {
  m_isPause = _isPause;
  // Hiding stops a running animation: a closing widget is hidden for good, an opening one shows open.
  if (_isPause && closing_) return HideLocal();
  // The end of a pause does not bring up a widget that nobody has shown.
  if (!_isPause && !m_isShowing) return;
  gameObject().SetActive(!_isPause);
  // With no animation left the widget goes straight to its open state. One paused while 0.4 open
  // comes back fully open, and an animation that is still running is left to finish.
  if (!_isPause && !isAnimating()) Opened();
}

eng::Routine ViewGameTop::IEOpen() {
  closing_ = false;
  float t = 0;
  SetOpen(0);
  // Taps are accepted only once the widget is fully open; Opened switches the box on again.
  if (mh_coll2DRedirect) mh_coll2DRedirect->enabled = false;
  for (;;) {
    co_await eng::NextFrame{};
    // The share grows by kOpenSpeed per second, so opening takes 1 / 3.4, about 0.29 s. A frame of
    // 1/60 s adds about 0.057, which makes 18 frames.
    t += co_await eng::FrameTime{} * kOpenSpeed;
    if (t >= 1) break;
    SetOpen(t);
  }
  Opened();
}

// The common end state of the animation and of a resumed widget. It sets the mask to exactly 1, so
// the last step's overshoot is not seen.
void ViewGameTop::Opened() {
  if (mh_textTitle) mh_textTitle->SetShown(true);
  SetOpen(1);
  if (mh_coll2DRedirect) mh_coll2DRedirect->enabled = true;
  AnnounceTargets();
}

eng::Routine ViewGameTop::IEClose() {
  // Tells SetPause that a pause arriving now must hide the widget for good.
  closing_ = true;
  if (mh_coll2DRedirect) mh_coll2DRedirect->enabled = false;
  float t = 1;
  if (mh_textTitle) mh_textTitle->SetShown(false);
  for (;;) {
    co_await eng::NextFrame{};
    t -= co_await eng::FrameTime{} * kOpenSpeed;
    if (t <= 0) break;
    SetOpen(t);
  }
  SetOpen(0);
  HideLocal();
}

void ViewGameTop::SetOpen(float _t) {
  if (!mh_mask) return;
  eng::Vec3 s = mh_mask->transform().localScale();
  // Only the vertical scale changes; openShare reads the same value back.
  mh_mask->transform().setLocalScale({s.x, _t, s.z});
}

float ViewGameTop::openShare() const { return mh_mask ? mh_mask->transform().localScale().y : 0; }

bool ViewGameTop::SetSprites() {
  auto icon = mi_onLoaderAdUnit ? mi_onLoaderAdUnit->GetIcon() : nullptr;
  if (!icon) return false;
  if (mh_spRenIcon) {
    // More pixels per unit make a smaller picture, so the larger figure wins. In landscape, a
    // 128-pixel icon needs 128 / 0.29, about 441, and comes out 0.29 high; a 64-pixel one needs
    // only 221, so it keeps 330 and is about 0.19 high.
    float ppu = std::max(m_iconPixelPerUnit, float(icon->height()) / iconMaxHeight_);
    mh_spRenIcon->sprite = ViewResources::CreateSprite(icon, {0.5f, 0}, ppu);
  }
  return true;
}

// --- the tap

void ViewGameTop::OnClick(AButton* _button) {
  if (_button->_eButton() != EButton::_REDIRECT) return;
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnClicked();
  Report(true);
  OpenGameList();
}

// The layer is held only when the list will close and let it go.
void ViewGameTop::OpenGameList() {
  // An open list would drop the callbacks below, and the layer taken on the next line would not be
  // given back.
  if (!mc_viewGameList || mc_viewGameList->isOpen()) return;
  if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Activated(false);
  auto background = [this](bool shown) {
    hitTest_ = shown;
    if (mh_spRenBg) mh_spRenBg->SetShown(shown);
  };
  // The first callback runs under the fader before the list appears, the second under the fader
  // before it is hidden, so the background's change is not seen.
  mc_viewGameList->Show([background] { background(false); },
                        [background] {
                          background(true);
                          if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Deactivated();
                        });
}

// --- layout

void ViewGameTop::SetLanguage() {
  if (mc_viewGameList) mc_viewGameList->SetLanguage();
  if (mh_textTitle) mh_textTitle->text = Locale("ourGames");
  // A new text has a new width, so it has to be fitted again.
  FitTitle();
}

void ViewGameTop::SetPortrait() { Layout(true); }
void ViewGameTop::SetLandscape() { Layout(false); }

void ViewGameTop::Layout(bool _portrait) {
  portrait_ = _portrait;
  if (mc_viewGameList) _portrait ? mc_viewGameList->SetPortrait() : mc_viewGameList->SetLandscape();
  const Look& look = LookOf(_portrait);
  m_iconPixelPerUnit = look.iconPixelsPerUnit;
  iconMaxHeight_ = look.iconMaxHeight;
  const eng::SpritePtr& bg = _portrait ? m_spriteBgPortrait : m_spriteBgLandscape;
  if (mh_spRenBg) mh_spRenBg->sprite = bg;
  // Without a background picture the size is zero and there is no box to tap.
  eng::Vec2 size = bg ? bg->size() : eng::Vec2{0, 0};
  if (mh_coll2DRedirect) mh_coll2DRedirect->setSize(size);
  if (mh_spRenFon) mh_spRenFon->sprite = nullptr;
  FitTitle();
  SetSprites();
  if (mh_mask) mh_mask->sprite = bg;
  // Comes last because the corner position depends on the new background's width.
  SetGravity(me_gravity);
}

void ViewGameTop::FitTitle() {
  if (!mh_textTitle) return;
  const eng::SpritePtr& bg = portrait_ ? m_spriteBgPortrait : m_spriteBgLandscape;
  // The full size is restored before shrinking; otherwise a title once made small for a long text
  // would stay small.
  mh_textTitle->fontSize = LookOf(portrait_).titleFont;
  if (bg) TextFit::ShrinkToWidth(*mh_textTitle, bg->size().x * 0.8f);
}

void ViewGameTop::SetGravity(EGravity::E _gravity) {
  me_gravity = _gravity;
  // Any other gravity is remembered but moves nothing.
  if (_gravity != EGravity::BOTTOM_LEFT && _gravity != EGravity::BOTTOM_RIGHT) return;
  TambroViews* root = TambroViews::_this();
  float left = root ? root->_xLeft() : -1;
  const eng::SpritePtr& bg = portrait_ ? m_spriteBgPortrait : m_spriteBgLandscape;
  eng::Vec2 size = bg ? bg->size() : eng::Vec2{0, 0};
  // With the left edge at -1 and a background 0.5 wide this gives -1 + 0.5 * 0.448, about -0.776.
  // The right corner uses the same figure with its sign turned, as the screen is centred on zero.
  float inset = left + size.x * kEdgeShare;
  if (mh_spRenBg) PlaceXY(mh_spRenBg->transform(), _gravity == EGravity::BOTTOM_LEFT ? inset : -inset, -1);
  const Look& look = LookOf(portrait_);
  if (mh_spRenIcon) PlaceXY(mh_spRenIcon->transform(), 0, look.iconY);
  if (mh_textTitle) PlaceXY(mh_textTitle->transform(), 0, look.titleY);
  // The background stands on its bottom edge: the box's centre is half its height up.
  if (mh_coll2DRedirect) mh_coll2DRedirect->setOffset({0, size.y / 2});
}
