#include "sdk/Views/Screens/AdUnits/ViewInterstitial.h"

#include <algorithm>
#include <string>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Ads/Enums/EAdUnitLoadFailed.h"
#include "sdk/SdkSingletons.h"
#include "sdk/UMTD.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/AdUnits/AdSprites.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Screens/Common/TextFit.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"
#include "sdk/Views/ViewsFullScreens.h"

// Per-orientation places; positions are local to each item's parent in the template.
struct ViewInterstitial::Orientation {
  eng::Vec2 close;
  int closeFont;
  eng::Vec2 mark;
  float markPpu;
  float iconHeight;  // world units the icon is drawn high
  eng::Vec2 icon;
  float centerY;
  float panelHeight;
};

namespace {
constexpr float kLandscapePictureHeight = 1.48f;
constexpr int kTitleFont = 50, kDescFont = 27, kInstallFont = 55;

void SetLocalXY(eng::Transform& t, eng::Vec2 p) {
  eng::Vec3 at = t.localPosition();
  t.setLocalPosition({p.x, p.y, at.z});
}

void SetActive(eng::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

// A box the size of its sprite as drawn.
void FitBox(eng::SpriteRenderer* r) {
  if (!r || !r->sprite) return;
  if (auto* box = r->gameObject().GetComponent<eng::BoxCollider2D>()) box->setSize(r->sprite->size());
}
}  // namespace

ViewInterstitial::~ViewInterstitial() {
  if (mi_this == this) mi_this = nullptr;
}

void ViewInterstitial::Register() { SdkSingletons::Claim(mi_this, this); }

void ViewInterstitial::Init() {
  Register();
  gameObject().SetActive(false);
}

int32_t ViewInterstitial::Bounded(int32_t _time) { return std::clamp(_time, 0, kMaxDisplayTime); }

// One ad at a time: a second one would take the first one's listener, which would then wait
// for ever for its close. The second is refused as a failed show.
void ViewInterstitial::Show(IOnLoaderAdUnit* _onLoaderAdUnit, IOnClientAdUnit* _onClientAdUnit,
                            const std::string& _urlClick, int32_t _time) {
  if (presenting_ || gameObject().activeSelf()) {
    eng::Log::Error("ViewInterstitial: Show while an ad shows; the new one is refused");
    if (_onClientAdUnit) _onClientAdUnit->OnFailedToLoad(EAdUnitLoadFailed::_ERROR_SHOW_ERROR, "another ad shows");
    return;
  }
  ViewAdUnits::Show(_onLoaderAdUnit, _onClientAdUnit, _urlClick);
  presenting_ = true;
  std::weak_ptr<int> alive = alive_;
  UMTD::Enqueue([this, alive, _time] {
    if (!alive.expired()) Present(_time);
  });
}

void ViewInterstitial::Present(int32_t _time) {
  presenting_ = false;
  if (!SetSprites()) {
    // Told as the plug-in tells a failed show, so that whoever waits for this ad is answered.
    eng::Log::Error("ViewInterstitial: the ad's icon or picture is missing; it is not shown");
    IOnClientAdUnit* listener = mi_onClientAdUnit;
    mi_onClientAdUnit = nullptr;
    if (listener) listener->OnFailedToLoad(EAdUnitLoadFailed::_ERROR_SHOW_ERROR, "the ad's pictures are missing");
    return;
  }
  AView::Show();
  int32_t n = Bounded(_time);
  if (n <= 0)
    TimerOff();
  else
    StartRoutine(kCountdown, IECountdown(n));
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnShowing();
  if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Activated(false);
  eng::EventTrace::Emit("view", {{"name", m_targetName}, {"op", "show"}, {"time", n}});
  AnnounceTargets();
}

void ViewInterstitial::Hide() {
  if (gameObject().activeSelf()) eng::EventTrace::Emit("view", {{"name", m_targetName}, {"op", "hide"}});
  AView::Hide();
}

// One long frame (the app back from the background) may end the countdown early.
eng::Routine ViewInterstitial::IECountdown(int32_t _n) {
  TimerOn(_n);
  float elapsed = 0;
  co_await eng::NextFrame{};
  for (;;) {
    elapsed += co_await eng::FrameTime{};
    if (elapsed > 1) {
      elapsed -= 1;
      --_n;
      if (mh_butQuit && mh_butQuit->mh_text) mh_butQuit->mh_text->text = std::to_string(_n);
      if (_n <= 0) break;
    }
    if (elapsed >= 1) break;
    co_await eng::NextFrame{};
  }
  TimerOff();
}

void ViewInterstitial::TimerOn(int32_t _n) {
  if (!mh_butQuit) return;
  if (mh_butQuit->mh_text) {
    mh_butQuit->mh_text->text = std::to_string(_n);
    mh_butQuit->mh_text->SetShown(true);
  }
  if (mh_butQuitIcon) mh_butQuitIcon->SetShown(false);
  if (mh_butQuit->mh_boxCollider) mh_butQuit->mh_boxCollider->enabled = false;
}

void ViewInterstitial::TimerOff() {
  if (!mh_butQuit) return;
  if (mh_butQuit->mh_text) mh_butQuit->mh_text->SetShown(false);
  if (mh_butQuitIcon) mh_butQuitIcon->SetShown(true);
  if (mh_butQuit->mh_boxCollider) mh_butQuit->mh_boxCollider->enabled = true;
}

bool ViewInterstitial::SetSprites() {
  IOnLoaderAdUnit* loader = mi_onLoaderAdUnit;
  if (!loader) return false;
  std::shared_ptr<eng::Texture> icon = loader->GetIcon(), screen = loader->GetScreen();
  if (!icon || !screen || !mh_spRenIcon || !mh_spRenScreen) return false;
  TambroViews* root = TambroViews::_this();
  float screenWidth = root ? root->_screenFullSize().x : 0;
  AdSprites::Pixels px = AdSprites::Of(_interSize(), icon.get(), screen.get());
  m_iconHeightUnit = px.iconHeight / For(portrait_).iconHeight;
  m_screenHeightUnit =
      portrait_ && screenWidth > 0 ? PortraitPictureUnit(px, screenWidth) : px.screenHeight / kLandscapePictureHeight;
  mh_spRenIcon->sprite = ViewResources::CreateSprite(icon, {0.5f, 0.5f}, m_iconHeightUnit);
  mh_spRenScreen->sprite = ViewResources::CreateSprite(screen, {0.5f, 1}, m_screenHeightUnit);
  if (mh_textTitle) mh_textTitle->text = loader->GetTitle();
  if (mh_textDesc) mh_textDesc->text = loader->GetDescription();
  FitTexts(screenWidth);
  float h = px.screenHeight / m_screenHeightUnit;
  if (auto* box = mh_spRenScreen->gameObject().GetComponent<eng::BoxCollider2D>()) {
    box->setSize({h * px.screenWidth / px.screenHeight, h});
    box->setOffset({0, -h / 2});
  }
  float side = px.iconHeight / m_iconHeightUnit;
  if (auto* box = mh_spRenIcon->gameObject().GetComponent<eng::BoxCollider2D>()) box->setSize({side, side});
  return true;
}

// In portrait the picture fills the screen's width from the top edge, but ends above the icon:
// a tall picture would run under the icon, the title and the description.
float ViewInterstitial::PortraitPictureUnit(const AdSprites::Pixels& px, float screenWidth) {
  constexpr float kTop = 1, kGap = 0.02f;
  const Orientation& o = For(true);
  float room = kTop - (o.icon.y + o.iconHeight / 2) - kGap;
  return std::max(px.screenWidth / screenWidth, px.screenHeight / room);
}

// The ad's texts come from the backend at any length and have the screen's width in portrait,
// the room between the icon and the install button in landscape. The title is one line that
// shrinks to fit; the description wraps to two lines and shrinks only beyond them.
void ViewInterstitial::FitTexts(float screenWidth) {
  constexpr float kLandscapeRoom = 1.1f, kPortraitRoom = 0.9f;
  constexpr size_t kDescLines = 2;
  constexpr int kSmallest = 12;
  float room = portrait_ ? kPortraitRoom * screenWidth : kLandscapeRoom;
  if (room <= 0) return;
  if (mh_textTitle) {
    mh_textTitle->fontSize = kTitleFont;
    TextFit::ShrinkToWidth(*mh_textTitle, room);
  }
  if (mh_textDesc) {
    mh_textDesc->fontSize = kDescFont;
    mh_textDesc->wrapWidth = room;
    while (mh_textDesc->Lines().size() > kDescLines && mh_textDesc->fontSize > kSmallest) --mh_textDesc->fontSize;
    // A single word wider than the room (the lines are measured as wrapped, the word alone).
    float word = TambroViews::WidthOfLongestWord(*mh_textDesc);
    if (word > room) mh_textDesc->fontSize = std::max(1, int(float(mh_textDesc->fontSize) * room / word));
  }
}

void ViewInterstitial::SetLanguage() {
  // The ad brings its own texts; only the install word is the SDK's, the game list's.
  if (!mh_textButtonInstallPortrait) return;
  if (ILocales* locales = Locales::_this())
    mh_textButtonInstallPortrait->text = locales->GetLocale("ViewGameListitemButInstall");
}

const ViewInterstitial::Orientation& ViewInterstitial::For(bool portrait) {
  static const Orientation kPortrait{{0.08f, -0.1f}, 40, {0.044f, -1.613f}, 1500, 0.233f, {0, 0.19f}, -0.27f, 0.38f};
  static const Orientation kLandscape{{0.13f, -0.1f}, 65, {0.089f, -1.98f}, 1300, 0.38f, {-0.8f, -0.7f}, -0.75f, 0.52f};
  return portrait ? kPortrait : kLandscape;
}

void ViewInterstitial::Layout(bool portrait) {
  const Orientation& o = For(portrait);
  portrait_ = portrait;
  TambroViews* root = TambroViews::_this();
  ViewResources* r = ViewResources::_this();
  if (!root || !r) return;
  eng::Vec2 screen = root->_screenFullSize();
  if (mh_objLeft) {
    eng::Vec3 at = mh_objLeft->transform().localPosition();
    mh_objLeft->transform().setLocalPosition({root->_xLeft(), at.y, at.z});
  }
  if (mh_spRenFon) {
    mh_spRenFon->sprite = r->_rect_180_angle_0_pivol_center();
    mh_spRenFon->SetSlicedSize({screen.x + AdSprites::kBleed, screen.y + AdSprites::kBleed});
  }
  if (mh_butQuit) {
    mh_butQuit->SetBgSprite(r->_closed_bg());
    if (auto s = r->_closed_bg()) mh_butQuit->SetBgColliderSize(s->size().x, s->size().y);
    SetLocalXY(mh_butQuit->transform(), o.close);
    if (mh_butQuit->mh_text) mh_butQuit->mh_text->fontSize = o.closeFont;
  }
  if (mh_butQuitIcon) mh_butQuitIcon->sprite = r->_closed_icon();
  FitTexts(screen.x);
  for (eng::SpriteRenderer* star : mmh_spRenStars)
    if (star) star->sprite = AdSprites::Corner(r->_interStar(), {110, 100}, {0.5f, 0.5f}, 1000);
  if (mh_spRenVivuriDev) {
    mh_spRenVivuriDev->sprite = AdSprites::Corner(r->_vivuriDev(), {228, 40}, {0, 0}, o.markPpu);
    SetLocalXY(mh_spRenVivuriDev->transform(), o.mark);
  }
  if (mh_spRenIcon) SetLocalXY(mh_spRenIcon->transform(), o.icon);
  if (mh_objCenter) {
    eng::Vec3 at = mh_objCenter->transform().localPosition();
    mh_objCenter->transform().setLocalPosition({at.x, o.centerY, at.z});
  }
  if (mh_spRenFonBotton) {
    mh_spRenFonBotton->sprite = r->_rect_180_angle_0_pivol_bottonCenter();
    mh_spRenFonBotton->SetSlicedSize({screen.x + AdSprites::kBleed, o.panelHeight});
  }
  PlaceInstallButtons();
  // A layout while the ad shows re-creates its pictures at the new densities; the countdown goes on.
  if (mi_onLoaderAdUnit) SetSprites();
}

void ViewInterstitial::PlaceInstallButtons() {
  ViewResources* r = ViewResources::_this();
  SetActive(mh_spRenButtonInstallPortrait, portrait_);
  SetActive(mh_spRenButtonInstallLandscape, !portrait_);
  if (mh_spRenButtonInstallPortrait) {
    mh_spRenButtonInstallPortrait->sprite =
        AdSprites::Corner(r->_interInstallPortrait(), {300, 100}, {0.5f, 0.5f}, 442);
    FitBox(mh_spRenButtonInstallPortrait);
  }
  if (mh_textButtonInstallPortrait) mh_textButtonInstallPortrait->fontSize = kInstallFont;
  if (mh_spRenButtonInstallLandscape) {
    mh_spRenButtonInstallLandscape->sprite = AdSprites::Corner(r->_bannerInstall(), {256, 256}, {0.5f, 0.5f}, 690);
    SetLocalXY(mh_spRenButtonInstallLandscape->transform(), {0.8f, 0.3f});
    FitBox(mh_spRenButtonInstallLandscape);
  }
}
