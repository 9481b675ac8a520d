/*
 * Opens and closes a full-screen page behind the SDK's fader. Open and Close each hand Fade the
 * work to do on black, and m_isOpen and m_isFading together keep a second opening from cutting
 * into a running one. LayoutPage sizes the parts that pages share, and UpdateScroll drives a
 * page's scroll and reports when it comes to rest.
 */
#include "sdk/Views/Screens/ViewPage.h"

#include <utility>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/IFader.h"
#include "sdk/TambroEntry.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Scroll.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"

void ViewPage::Fade(const std::function<void()>& _onBlack) {
  IFader* fader = Fader::_this();
  // Without a fader the work runs at once, inside the call, and m_isFading stays false.
  if (!fader) return _onBlack();
  m_isFading = true;
  // _onBlack is captured by copy because the caller's function may be gone by the time the screen
  // is black. The flag drops only after the fade back to clear.
  fader->StartingTo50([this, fader, _onBlack] {
    _onBlack();
    fader->StartingFrom50([this] { m_isFading = false; });
  });
}

void ViewPage::Open(DL_OnDone _onPause, DL_OnDone _onFinish, const std::function<void()>& _prepare) {
  if (m_isOpen || m_isFading) {
    eng::Log::Error(m_targetName + ": Show while open; the new caller is only finished");
    if (_onFinish) _onFinish();
    return;
  }
  // Set before the fade starts, so that a second Open is refused from this moment on.
  m_isOpen = true;
  mDL_onFinish = std::move(_onFinish);
  Fade([this, onPause = std::move(_onPause), _prepare] {
    if (onPause) onPause();
    _prepare();
    Show();
    Trace("show");
    AnnounceTargets();
  });
}

void ViewPage::Close(const std::function<void()>& _before) {
  if (!m_isOpen) return;
  m_isOpen = false;
  Fade([this, _before] {
    _before();
    Hide();
    Trace("hide");
    // Taken out before the call: without a fader the callback may open the page again at once, and
    // its new on-finish must not be wiped.
    DL_OnDone finish = std::move(mDL_onFinish);
    mDL_onFinish = nullptr;
    if (finish) finish();
  });
}

void ViewPage::LayoutPage(bool _portrait, float _header) {
  TambroViews* root = TambroViews::_this();
  ViewResources* r = ViewResources::_this();
  if (!root) return;
  eng::Vec2 screen = root->_screenFullSize();
  if (mc_spRenFon) {
    if (r) mc_spRenFon->sprite = r->_rect_180_angle_0_pivol_center();
    mc_spRenFon->SetSlicedSize(screen);
  }
  if (mh_spRenHeader) {
    if (r) mh_spRenHeader->sprite = r->_rect_180_angle_0_pivol_topCenter();
    mh_spRenHeader->SetSlicedSize({screen.x, _header});
  }
  if (mh_boxHeader) {
    mh_boxHeader->setSize({screen.x, _header});
    // The box is centred on its offset while the strip hangs from its top edge, so the box moves
    // down by half: a header of 0.24 gives -0.12.
    mh_boxHeader->setOffset({0, -_header / 2});
  }
  if (!mc_butQuit) return;
  eng::SpritePtr close = r ? r->_closed_full() : nullptr;
  mc_butQuit->SetBgSprite(close);
  if (close) mc_butQuit->SetBgColliderSize(close->size().x, close->size().y);
  // Minus the left edge is the right edge: with _xLeft() at -0.5 the button stands at 0.42 in
  // portrait.
  float x = (_portrait ? -0.08f : -0.21f) - root->_xLeft();
  float z = mc_butQuit->transform().localPosition().z;
  mc_butQuit->transform().setLocalPosition({x, _portrait ? 0.88f : 0.8f, z});
}

void ViewPage::Trace(const char* _op) const { eng::EventTrace::Emit("view", {{"name", m_targetName}, {"op", _op}}); }

void ViewPage::UpdateScroll(Scroll& _scroll) {
  _scroll.OnUpdater();
  bool busy = _scroll.isMoving() || _scroll.isGluing() || _scroll.isGliding();
  // Fires on the one frame where the scroll goes from busy to still, not on every still frame.
  if (m_scrollBusy && !busy) AnnounceTargets();
  m_scrollBusy = busy;
}
