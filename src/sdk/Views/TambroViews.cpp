/*
 * Owns the SDK's single views root: creates it on the main-thread queue, initialises its parts and
 * passes language and screen changes on to them. Create builds the rig from the template and calls
 * Init, which registers the root and hooks it to the screen and the targets line. A screen change
 * goes through ChangeOrientation to the queue, then to ApplyOrientation, which decides whether
 * LayOut is needed. The static root pointer and orientation code are shared by all of these steps.
 */
#include "sdk/Views/TambroViews.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/automation/TargetLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Split.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "sdk/SdkSingletons.h"
#include "sdk/UMTD.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/AdUnits/ViewBanner.h"
#include "sdk/Views/Screens/AdUnits/ViewBannerFon.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Screens/Common/AView.h"
#include "sdk/Views/Screens/GameTop/ViewGameTop.h"
#include "sdk/Views/SdkFader.h"
#include "sdk/Views/TambroViewsTemplate.h"
#include "sdk/Views/ViewResources.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace {
// Codes outside 1 to 4, such as kAutoRotation, belong to neither family.
bool Portrait(int code) { return code == 1 || code == 2; }
bool Landscape(int code) { return code == 3 || code == 4; }

float WidestPiece(const eng::Text& text, char sep) {
  float widest = 0;
  for (const std::string& piece : eng::Split(text.text, sep)) widest = std::max(widest, text.LinePixels(piece));
  // A widest piece of 400 pixels at character size 0.05 and world scale 1 gives 0.05 * 400 * 0.1 =
  // 2 units. The absolute value keeps a mirrored text's width positive.
  return text.characterSize * widest * std::abs(text.transform().lossyScale().x) * 0.1f;
}
}  // namespace

void TambroViews::Create(DL_OnDone _onDone) {
  if (mi_this) {
    if (_onDone) _onDone();
    return;
  }
  UMTD::Enqueue([onDone = std::move(_onDone)]() mutable {
    // Checked again because several Create calls may be queued before the first one runs; the
    // later ones then only answer.
    if (mi_this) {
      if (onDone) onDone();
      return;
    }
    TambroViews* root = TambroViewsTemplate::Instantiate(kTemplate, kPosition);
    if (!root) return;  // no template: no root, and no answer
    root->Init(onDone);
  });
}

TambroViews::~TambroViews() {
  // Both hooks captured this root, so they have to go before it does.
  if (screenListener_) eng::Screen::RemoveSizeListener(screenListener_);
  if (targetSource_) eng::TargetLine::RemoveSource(targetSource_);
  if (mi_this == this) mi_this = nullptr;
}

void TambroViews::Init(const DL_OnDone& _onDone) {
  // Set first, so that the parts initialised below can already reach the root through _this().
  mi_this = this;
  TambroViews* self = this;
  // The reset only compares the pointer and never follows it, so it may run after this root is
  // gone. Going back to kAutoRotation makes the next root's first valid orientation lay out.
  SdkSingletons::AddReset([self] {
    if (mi_this == self) mi_this = nullptr;
    me_screenOrientation = kAutoRotation;
  });
  eng::GameObject::DontDestroyOnLoad(&gameObject());
  Locales::Create();
  if (mc_viewResources) mc_viewResources->Init();
  if (mc_fader) mc_fader->Init();
  if (mc_ViewBannerFon) mc_ViewBannerFon->Init();
  if (mc_ViewBanner) mc_ViewBanner->Init();
  if (mc_viewsFullScreens) mc_viewsFullScreens->Init();
  if (mc_viewGameTop) mc_viewGameTop->Init();
  SetLanguage();
  ListenToScreen();
  AddTargets();
  ChangeOrientation(eng::Screen::orientation());
  if (_onDone) _onDone();
}

// The one place orientation comes from until the plug-in reports it: the
// engine's screen, on every change of its size (a resize within one
// orientation family changes the visible width too).
void TambroViews::ListenToScreen() {
  screenListener_ = eng::Screen::AddSizeListener([this](int code) { ChangeOrientation(code); });
}

void TambroViews::SetLanguage() {
  if (mc_ViewBanner) mc_ViewBanner->SetLanguage();
  if (mc_viewsFullScreens) mc_viewsFullScreens->SetLanguage();
  if (mc_viewGameTop) mc_viewGameTop->SetLanguage();
}

void TambroViews::ChangeOrientation(int _orientation) {
  // Only the code is captured; the root is looked up when the task runs, as it may have been
  // destroyed meanwhile.
  UMTD::Enqueue([_orientation] {
    if (mi_this) mi_this->ApplyOrientation(_orientation);
  });
}

void TambroViews::RecomputeScreenEdge() {
  if (!mc_camera) return;
  // The camera stands on the root, so the left edge mirrors the right. On a 16:9 screen 2 units
  // high m_xLeft is about -1.78 and the full width about 3.56.
  m_xLeft = mc_camera->ScreenToWorldPoint({0, 0, 0}).x - transform().position().x;
  m_screenFullSize = {-2 * m_xLeft, 2};
}

void TambroViews::ApplyOrientation(int code) {
  // Runs before the code is checked, so the edge and size are fresh even when the code names no
  // orientation.
  RecomputeScreenEdge();
  bool wasPortrait = Portrait(me_screenOrientation), wasLandscape = Landscape(me_screenOrientation);
  if (!Portrait(code) && !Landscape(code)) return;
  bool sameFamily = Portrait(code) ? wasPortrait : wasLandscape;
  // The code is stored even when no layout follows: going from 1 to 2 at the same size changes
  // only this.
  me_screenOrientation = code;
  // Within one family only a new size needs a layout (a desktop window resized from 16:9 to 4:3).
  if (sameFamily && m_screenFullSize == laidOutSize_) return;
  LayOut(Portrait(code));
}

void TambroViews::LayOut(bool portrait) {
  laidOutSize_ = m_screenFullSize;
  // Resources go first, because the fader's layout below takes its sprite from them.
  if (mc_viewResources) portrait ? mc_viewResources->SetPortrait() : mc_viewResources->SetLandscape();
  if (mc_fader) mc_fader->SetOrientation(m_screenFullSize);
  if (mc_ViewBanner) portrait ? mc_ViewBanner->SetPortrait() : mc_ViewBanner->SetLandscape();
  if (mc_viewsFullScreens) portrait ? mc_viewsFullScreens->SetPortrait() : mc_viewsFullScreens->SetLandscape();
  if (mc_viewGameTop) portrait ? mc_viewGameTop->SetPortrait() : mc_viewGameTop->SetLandscape();
}

float TambroViews::WidthOf(const eng::Text& _text) { return WidestPiece(_text, '\n'); }

float TambroViews::WidthOfLongestWord(const eng::Text& _text) { return WidestPiece(_text, ' '); }

// Every SDK button on screen joins the trace's targets line as "sdk:<view>:<button>".
void TambroViews::AddTargets() {
  targetSource_ = eng::TargetLine::AddSource([this](eng::TargetLine::Items& items) {
    if (!mc_camera || !gameObject().activeInHierarchy()) return;
    std::vector<AButton*> buttons;
    gameObject().GetComponentsInChildren(buttons);
    for (AButton* b : buttons) {
      AView* view = nullptr;
      // The nearest view above the button names it. Buttons without a view or without a name of
      // their own are left out.
      for (eng::Transform* t = &b->transform(); t && !view; t = t->parent())
        view = t->gameObject().GetComponent<AView>();
      if (!view || b->m_targetName.empty()) continue;
      eng::Vec3 at = b->transform().position();
      // A box may be offset from its button, so its centre is the better point to report.
      if (auto* box = b->mh_boxCollider) at = b->transform().TransformPoint(box->localCenter());
      eng::TargetLine::Add(items, "sdk:" + view->m_targetName + ":" + b->m_targetName, *mc_camera, at);
    }
  });
}
