/*
 * Runs the layer behind the modal views: a black backdrop, two input blockers and a stack of the
 * screens now open. Init sets up the views present and starts with everything hidden; language and
 * orientation changes are then passed on to each of them. Opening a screen pushes its backdrop on
 * the stack and closing one pops it, while the banner and game top pause on the first push and
 * resume on the last pop.
 */
#include "sdk/Views/ViewsFullScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/SdkSingletons.h"
#include "sdk/Views/Screens/AdUnits/ViewInterstitial.h"
#include "sdk/Views/Screens/AdUnits/ViewReward.h"
#include "sdk/Views/Screens/GameTop/ViewGameTop.h"
#include "sdk/Views/Screens/Rate/ViewRateApp.h"
#include "sdk/Views/Screens/Settings/ViewSettings.h"
#include "sdk/Views/Screens/ViewAppQuitTry.h"
#include "sdk/Views/Screens/ViewLanguages.h"
#include "sdk/Views/Screens/ViewLegal.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"

namespace {
constexpr float kBlockerDepth = 0.1f;
}

ViewsFullScreens::~ViewsFullScreens() {
  if (mi_this == this) mi_this = nullptr;
}

std::vector<AView*> ViewsFullScreens::Views() const {
  std::vector<AView*> views;
  if (mc_viewInterstitial) views.push_back(mc_viewInterstitial);
  if (mc_viewReward) views.push_back(mc_viewReward);
  if (mc_viewRateApp) views.push_back(mc_viewRateApp);
  if (mc_viewAppQuitTry) views.push_back(mc_viewAppQuitTry);
  if (mc_viewLanguages) views.push_back(mc_viewLanguages);
  if (mc_viewLegal) views.push_back(mc_viewLegal);
  if (mc_viewParentControl) views.push_back(mc_viewParentControl);
  if (mc_viewSettings) views.push_back(mc_viewSettings);
  return views;
}

void ViewsFullScreens::Init() {
  // A layer already registered makes this a no-op, so a second one neither takes over nor
  // initialises its views.
  if (mi_this) return;
  SdkSingletons::Claim(mi_this, this);
  for (AView* view : Views()) view->Init();
  if (mh_spRenBackground) mh_spRenBackground->SetShown(false);
  SetBlockers(false);
}

void ViewsFullScreens::SetLanguage() {
  for (AView* view : Views()) view->SetLanguage();
}

void ViewsFullScreens::SetPortrait() {
  Resize();
  for (AView* view : Views()) view->SetPortrait();
}

void ViewsFullScreens::SetLandscape() {
  Resize();
  for (AView* view : Views()) view->SetLandscape();
}

void ViewsFullScreens::Resize() {
  TambroViews* root = TambroViews::_this();
  if (!root) return;
  eng::Vec2 size = root->_screenFullSize();
  if (mh_spRenBackground) {
    // The sprite's density belongs to one orientation, so the backdrop takes it again here;
    // ViewResources must have been laid out for this orientation first.
    if (ViewResources* r = ViewResources::_this()) mh_spRenBackground->sprite = r->_rect_180_angle_0_pivol_center();
    mh_spRenBackground->SetSlicedSize(size);
  }
  // The colliders are resized even while disabled, since SetBlockers only switches them on and
  // off.
  if (mh_collider_2D) mh_collider_2D->setSize(size);
  if (mh_collider_3D) mh_collider_3D->setSize({size.x, size.y, kBlockerDepth});
}

void ViewsFullScreens::SetBlockers(bool on) {
  if (mh_collider_2D) mh_collider_2D->enabled = on;
  if (mh_collider_3D) mh_collider_3D->enabled = on;
}

// Screens open over one another (settings over their gate, the rate dialog over its gate): the
// layer is held until the last of them lets go, and the backdrop is the latest holder's.
void ViewsFullScreens::Activated(bool _isBackground, float _alpha) {
  // Only the first holder pauses: after Activated(true, 1) and Activated(true, 0.5), one
  // Deactivated brings back alpha 1 with all still paused, and the second resumes and hides
  // everything.
  if (ml_holders.empty()) SetPaused(true);
  ml_holders.push_back({_isBackground, _alpha});
  ShowBackdrop(ml_holders.back());
  SetBlockers(true);
}

void ViewsFullScreens::Deactivated() {
  if (ml_holders.empty()) {
    eng::Log::Error("ViewsFullScreens: Deactivated with no screen holding the layer; ignored");
    return;
  }
  // The call does not say who is closing, so screens must close in the reverse order of opening
  // for the right backdrop to return.
  ml_holders.pop_back();
  if (!ml_holders.empty()) return ShowBackdrop(ml_holders.back());
  SetPaused(false);
  ShowBackdrop({false, 1});
  SetBlockers(false);
}

void ViewsFullScreens::SetPaused(bool _isPause) {
  if (IScenarioBanner* banner = Schedulers::mc_banner) banner->SetPause(_isPause);
  // Paused even when not showing, so that a game top shown meanwhile waits for the end of the view.
  if (IViewGameTop* gameTop = ViewGameTop::_this()) gameTop->SetPause(_isPause);
}

void ViewsFullScreens::ShowBackdrop(Backdrop _backdrop) {
  if (!mh_spRenBackground) return;
  mh_spRenBackground->color = {0, 0, 0, _backdrop.alpha};
  mh_spRenBackground->SetShown(_backdrop.shown);
}
