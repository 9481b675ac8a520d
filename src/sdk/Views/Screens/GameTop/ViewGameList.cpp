/*
 * Opens a scrolling list behind the fader and fills in its icons afterwards. Show does its work
 * while the screen is covered: InitLocal builds and places the items and queues LoaderTextures.
 * Icons then load as a chain, each answer starting the next request, and IERetry resumes the chain
 * when only icons waiting for a retry remain. clock_ is the time base those retries are measured
 * on, and alive_ lets late callbacks notice that the view is gone.
 */
#include "sdk/Views/Screens/GameTop/ViewGameList.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Ads/Units/Own/LoaderAdUnit.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/Net/UrlText.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroEntry.h"
#include "sdk/UMTD.h"
#include "sdk/Views/Screens/GameTop/GameListLayout.h"
#include "sdk/Views/Screens/GameTop/GameTopListItem.h"
#include "sdk/Views/Scroll.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"

namespace {
void BeforeShowing(bool _isBeforeShowing) {
  IScenarioGameTop* scheduler = Schedulers::mc_gameTop;
  // The notice is optional twice over: without a scheduler, or with an empty delegate, nothing is
  // called.
  if (DL_OnBeforeShowing before = scheduler ? scheduler->_onBeforeShowing() : nullptr) before(_isBeforeShowing);
}

// Through the fader when there is one; at once without.
void BehindFader(DL_OnDone _whenBlack) {
  IFader* fader = Fader::_this();
  if (!fader) return _whenBlack();
  // The fade back starts only after whenBlack returns, so whatever it swaps is swapped under
  // cover.
  fader->StartingTo50([fader, whenBlack = std::move(_whenBlack)] {
    whenBlack();
    fader->StartingFrom50(nullptr);
  });
}
}  // namespace

// Callbacks hold weak pointers to alive_ and test expired(), which turns true once this member is
// destroyed with the view.
ViewGameList::~ViewGameList() {
  *alive_ = false;
  // The slot is cleared only while it still names this view, so another holder is left in place.
  if (mi_this == this) mi_this = nullptr;
}

void ViewGameList::Init() {
  SdkSingletons::Claim(mi_this, this);
  if (mc_scroll) mc_scroll->Init([this](AButton* _button) { OnClick(_button); });
  gameObject().SetActive(false);
}

void ViewGameList::OnUpdate() {
  clock_ += eng::Time::deltaTime();
  if (mc_scroll) mc_scroll->OnUpdater();
}

// opening_ covers the time between Show and the fader's callback, when the object is not active
// yet.
bool ViewGameList::isOpen() const { return opening_ || gameObject().activeSelf(); }

void ViewGameList::Show(DL_OnDone _onPause, DL_OnDone _onFinish) {
  // The callbacks of an ignored call are dropped without being run, so a caller that depends on
  // them must ask isOpen first.
  if (isOpen()) {
    eng::Log::Error("ViewGameList: Show while open; ignored");
    return;
  }
  opening_ = true;
  mDL_onFinish = std::move(_onFinish);
  BeforeShowing(true);
  BehindFader([this, onPause = std::move(_onPause)] {
    opening_ = false;
    if (onPause) onPause();
    // The items are made and placed before the view appears.
    InitLocal();
    AView::Show();
    eng::EventTrace::Emit("view", {{"name", m_targetName}, {"op", "show"}});
    AnnounceTargets();
    if (INetRequest* net = NetRequest::_this())
      net->SendEventShowing(EAdNetworkType::_GAME_OFFERS, EAdUnitType::_GAME_LIST, 0, 0, "");
  });
}

void ViewGameList::InitLocal() {
  // Items are built only while there are none. A showing that produced none, for want of a
  // scheduler or a factory, is followed by another try at the next one.
  if (ml_items.empty() && mc_gameTopListItemOR && mh_transParentScroll && Schedulers::mc_gameTop) {
    for (const auto& rule : Schedulers::mc_gameTop->GetARules()) {
      const RuleCrossData* data = rule ? rule->GetRuleCrossData() : nullptr;
      if (!data) continue;
      GameTopListItem* item = mc_gameTopListItemOR(*mh_transParentScroll);
      if (!item) continue;
      item->Init(*data);
      ml_items.push_back(item);
    }
  }
  LayOutItems();
  SetLanguage();
  // LoaderTextures gives up at once on an inactive object, and the view is shown only after
  // InitLocal returns, so the call is queued.
  UMTD::Enqueue([this, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired()) LoaderTextures();
  });
}

void ViewGameList::OnClick(AButton* _button) {
  if (_button->_eButton() == EButton::_QUIT) Close();
}

void ViewGameList::Close() {
  BehindFader([this] {
    // Moved out and cleared before the call, so a second close finds nothing to run. The caller
    // restores its own view here, before the list is hidden.
    DL_OnDone finish = std::move(mDL_onFinish);
    mDL_onFinish = nullptr;
    if (finish) finish();
    BeforeShowing(false);
    Hide();
    eng::EventTrace::Emit("view", {{"name", m_targetName}, {"op", "hide"}});
  });
}

// --- icons

GameTopListItem* ViewGameList::NextIcon(float& _soonest) const {
  // Infinity stands for "no icon is waiting". With the clock at 10 and two icons due at 12 and 11,
  // the result is null and _soonest is 11, so LoaderTextures waits 1 second.
  _soonest = std::numeric_limits<float>::infinity();
  for (GameTopListItem* item : ml_items) {
    if (!item->WantsIcon()) continue;
    if (item->retryAt() <= clock_) return item;
    _soonest = std::min(_soonest, item->retryAt());
  }
  return nullptr;
}

void ViewGameList::LoaderTextures() {
  // loading_ keeps a single request in flight. On a hidden list the chain simply ends here, and
  // the next showing starts it again through InitLocal.
  if (loading_ || !gameObject().activeInHierarchy()) return;
  INetRequestLoadSprite* loads = NetRequest::_thisLoadSprite();
  if (!loads) return;
  float soonest = 0;
  GameTopListItem* item = NextIcon(soonest);
  if (!item) {
    if (soonest == std::numeric_limits<float>::infinity()) return;
    StopRoutine("IERetry");  // one wait at a time
    StartRoutine("IERetry", IERetry(soonest - clock_));
    return;
  }
  loading_ = true;
  loads->LoadTexture(LoaderAdUnit::_domenUrlImage() + UrlText::EncodeAddress(item->m_data.m_urlIcon),
                     [this, item, alive = std::weak_ptr<bool>(alive_)](std::shared_ptr<eng::Texture> _texture) {
                       // The answer may come after the view is destroyed, so neither this nor item
                       // may be touched before this check.
                       if (alive.expired()) return;
                       // Cleared before LoaderTextures is called again, or its guard would return
                       // and the chain would stop.
                       loading_ = false;
                       item->OnIcon(std::move(_texture), clock_);
                       LoaderTextures();
                     });
}

eng::Routine ViewGameList::IERetry(float _wait) {
  co_await eng::Seconds{_wait};
  LoaderTextures();
}

// --- layout

void ViewGameList::SetLanguage() {
  std::string install = Locale("itemButInstall");
  for (GameTopListItem* item : ml_items) item->SetLanguage(install);
}

void ViewGameList::SetPortrait() {
  portrait_ = true;
  Layout();
}

void ViewGameList::SetLandscape() {
  portrait_ = false;
  Layout();
}

void ViewGameList::Layout() {
  TambroViews* root = TambroViews::_this();
  // Without a root the screen is taken as 2 by 2 units centred on zero, which puts its left edge
  // at -1.
  eng::Vec2 screen = root ? root->_screenFullSize() : eng::Vec2{2, 2};
  float left = root ? root->_xLeft() : -1;
  ViewResources* r = ViewResources::_this();
  const GameListLayout& l = GameListLayout::Of(portrait_);
  if (mc_spRenFon) {
    if (r) mc_spRenFon->sprite = r->_rect_180_angle_0_pivol_center();
    // A little wider and taller than the screen: the last pixel column would show the game.
    mc_spRenFon->SetSlicedSize({screen.x + 0.02f, screen.y + 0.02f});
  }
  if (AButton* close = mh_spRenButClosed) {
    auto sprite =
        r ? ViewResources::CreateSprite(r->Texture("mr_closed_full"), {0.5f, 0.5f}, l.closePixelsPerUnit) : nullptr;
    close->SetBgSprite(sprite);
    // Without a picture the tap box keeps the size it had.
    if (sprite) close->SetBgColliderSize(sprite->size().x, sprite->size().y);
    eng::Vec3 p = close->transform().localPosition();
    close->transform().setLocalPosition({left + l.closeFromEdge.x, l.closeFromEdge.y, p.z});
  }
  if (mc_scroll) mc_scroll->SetColliderSize(screen, {0, -1});
  // Before the first showing there is nothing to place, and InitLocal calls LayOutItems itself.
  if (!ml_items.empty()) LayOutItems();
}

void ViewGameList::LayOutItems() {
  const GameListLayout& l = GameListLayout::Of(portrait_);
  TambroViews* root = TambroViews::_this();
  float fit = l.Fit(root ? root->_screenFullSize().x : 2);
  for (size_t i = 0; i < ml_items.size(); ++i) ml_items[i]->Layout(l, int(i), fit);
  // The scroll end is scaled by the same factor as the items, so the two agree on any screen
  // width.
  if (mc_scroll) mc_scroll->SetPositionStart(l.ScrollEnd(int(ml_items.size())) * fit);
}
