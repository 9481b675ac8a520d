/*
 * Scales, fills and places the banner. An orientation change works out m_bannerHeight at once and
 * queues Layout; Show keeps the ad and queues ShowIfReady. Both steps run on the main-thread queue
 * and call SetSprites, which needs a loader and a height above zero, so nothing is shown before an
 * orientation has set the height. Layout ends in SetGravity, as the position depends on the height
 * too. The banner's origin is its bottom centre, in a root whose visible height is 2 units.
 */
#include "sdk/Views/Screens/AdUnits/ViewBanner.h"

#include <algorithm>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "sdk/Ads/IAdsBridge.h"
#include "sdk/IVivuriDev.h"
#include "sdk/SdkSingletons.h"
#include "sdk/UMTD.h"
#include "sdk/Views/Screens/AdUnits/AdSprites.h"
#include "sdk/Views/Screens/AdUnits/ViewBannerFon.h"
#include "sdk/Views/Screens/Common/TextFit.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"
#include "sdk/VivuriDev.h"

namespace {
void SetLocalX(eng::Component* c, float x) {
  if (!c) return;
  eng::Vec3 at = c->transform().localPosition();
  c->transform().setLocalPosition({x, 0, at.z});
}

// Truncates to a whole size: h = 0.25 gives 32.5, so 32.
int TitleFont(float h) { return int(h * 0.5f * 1000 * 0.26f); }

// The centred title keeps clear of the picture's right edge and of the icon's left edge.
float TitleRoom(float h, float pictureWidth) {
  constexpr float kMargin = 0.9f;
  float pictureRight = -ViewBanner::kWidth / 2 * h + pictureWidth;
  float iconLeft = ViewBanner::kWidth / 2 * h - 2.01f * h;
  // The title is centred on x = 0, so the nearer neighbour limits both halves. With h = 0.25 and a
  // picture 0.3 wide, the picture ends at -0.5 and the icon starts at 0.2975, which leaves 2 *
  // 0.2975 * 0.9 = 0.5355. A picture reaching past the centre gives a negative room, and the
  // caller then does not shrink the title.
  return 2 * std::min(-pictureRight, iconLeft) * kMargin;
}

// A picture that, drawn the banner's height, would reach the icon is a banner of its own: it is
// shown alone, as the icon, the title and the install button would be drawn over it.
bool FillsBanner(const eng::Texture& picture) {
  constexpr float kBesidePicture = 2.01f;  // icon and install button, in banner heights
  // The limit is 6.4 - 2.01 = 4.39: a picture of 1200 x 240 (ratio 5) stands alone, one of 640 x
  // 240 (about 2.67) does not. The height test keeps the division from a zero.
  return picture.height() > 0 && picture.width() / picture.height() > ViewBanner::kWidth - kBesidePicture;
}
}  // namespace

ViewBanner::~ViewBanner() {
  if (mi_this == this) mi_this = nullptr;
}

void ViewBanner::Init() {
  SdkSingletons::Claim(mi_this, this);
  // Starts hidden; ShowIfReady and Hide take the object's active state to mean that the banner is
  // shown.
  gameObject().SetActive(false);
}

void ViewBanner::Queue(void (ViewBanner::*step)()) {
  // The weak pointer expires with the view, so a step still queued when the view is destroyed does
  // nothing and never uses the dangling `this`.
  std::weak_ptr<int> alive = alive_;
  UMTD::Enqueue([this, alive, step] {
    if (!alive.expired()) (this->*step)();
  });
}

// On a tall narrow screen the plug-in's banner room can be wider than the screen at 6.4 h:
// the banner then takes less height, so that it never runs off the screen's sides.
void ViewBanner::SetOrientation() {
  IAdsBridge* bridge = IAdsBridge::mi_this;
  TambroViews* root = TambroViews::_this();
  // Doubled because the screen is 2 units high: 0.1 from the bridge becomes 0.2. On a screen 1.125
  // wide the cap below is 1.125 / 6.4, about 0.176. A width of 0 means no layout yet and must not
  // cap the height to nothing.
  m_bannerHeight = 2 * (bridge ? bridge->BannerGetHeight() : 0);
  if (root && root->_screenFullSize().x > 0)
    m_bannerHeight = std::min(m_bannerHeight, root->_screenFullSize().x / kWidth);
  Queue(&ViewBanner::Layout);
}

void ViewBanner::Layout() {
  float h = m_bannerHeight;
  ViewResources* r = ViewResources::_this();
  if (r && h > 0) {
    // Pixels per unit of 256 / h make the 256 pixel corner exactly h high.
    if (mh_spRenButtonInstall)
      mh_spRenButtonInstall->sprite = AdSprites::Corner(r->_bannerInstall(), {256, 256}, {1, 0}, 256 / h);
    if (mh_textTitle) {
      mh_textTitle->fontSize = TitleFont(h);
      eng::Vec3 at = mh_textTitle->transform().localPosition();
      mh_textTitle->transform().setLocalPosition({at.x, 0.6f * h, at.z});
    }
    if (mh_spRenVivuriDev) {
      // 40 / h / 0.1 is 400 / h pixels per unit, so the mark is 0.1 h high and 0.57 h wide.
      mh_spRenVivuriDev->sprite = AdSprites::Corner(r->_vivuriDev(), {228, 40}, {0.5f, 0}, 40 / h / 0.1f);
      eng::Vec3 at = mh_spRenVivuriDev->transform().localPosition();
      mh_spRenVivuriDev->transform().setLocalPosition({at.x, 0.12f * h, at.z});
    }
    if (mh_spRenBackground) {
      mh_spRenBackground->sprite = r->_rect_180_angle_0_pivol_bottonCenter();
      mh_spRenBackground->SetSlicedSize({kWidth * h, h});
    }
  }
  // The picture scales depend on h, so they are set again for the new height. Without an ad this
  // does nothing and the rest of the layout still applies.
  SetSprites();
  if (mh_coll2DRedirect) {
    mh_coll2DRedirect->setSize({kWidth * h, h});
    // The origin is at the bottom edge, so the tap area has to be raised by half its height.
    mh_coll2DRedirect->setOffset({0, h / 2});
  }
  SetLocalX(mh_spRenScreen, -kWidth / 2 * h);
  // The pivots are the picture's left and the icon's and button's right edges. The icon ends at
  // 2.19 h and the button, h wide, starts at 2.2 h. TitleRoom and FillsBanner count on the same
  // 2.01 h for the two, so change them together.
  SetLocalX(mh_spRenIcon, kWidth / 2 * h - 1.01f * h);
  SetLocalX(mh_spRenButtonInstall, kWidth / 2 * h);
  IViewBannerFon* fon = ViewBannerFon::_this();
  if (fon) fon->SetHeight();
  IVivuriDevGet* facade = VivuriDev::_thisGet();
  SetGravity(facade ? facade->_eBannerGravity() : EGravity::BOTTOM);
}

bool ViewBanner::SetSprites() {
  IOnLoaderAdUnit* loader = mi_onLoaderAdUnit;
  if (!loader) return false;
  float h = m_bannerHeight;
  if (h <= 0) return false;  // a strip of no height holds no banner
  std::shared_ptr<eng::Texture> icon = loader->GetIcon(), screen = loader->GetScreen(), only = loader->GetScreenOnly();
  if (!only && screen && FillsBanner(*screen)) only = screen;
  // With icon and picture both present the standard form wins over a picture-only creative, unless
  // the picture was just chosen to stand alone.
  if (icon && screen && only != screen) {
    if (mh_objTypeImageOnly) mh_objTypeImageOnly->SetActive(false);
    if (mh_objTypeStandart) mh_objTypeStandart->SetActive(true);
    AdSprites::Pixels px = AdSprites::Of(_bannerSize(), icon.get(), screen.get());
    // Pixels per unit that draw a picture h high: 128 pixels at h = 0.25 give 512, and 128 / 512
    // is 0.25 again.
    m_iconHeightUnit = px.iconHeight / h;
    m_screenHeightUnit = px.screenHeight / h;
    if (mh_spRenIcon) mh_spRenIcon->sprite = ViewResources::CreateSprite(icon, {1, 0}, m_iconHeightUnit);
    if (mh_spRenScreen) mh_spRenScreen->sprite = ViewResources::CreateSprite(screen, {0, 0}, m_screenHeightUnit);
    if (mh_textTitle) {
      mh_textTitle->text = loader->GetTitle();
      mh_textTitle->fontSize = TitleFont(h);  // a shorter title than the last one's may stand larger again
      // Read after the new sprite is set, so the title is fitted beside this ad's picture and not
      // the last one's.
      float picture = mh_spRenScreen && mh_spRenScreen->sprite ? mh_spRenScreen->sprite->size().x : 0;
      if (float room = TitleRoom(h, picture); room > 0) TextFit::ShrinkToWidth(*mh_textTitle, room);
    }
  } else if (only) {
    if (mh_objTypeImageOnly) mh_objTypeImageOnly->SetActive(true);
    if (mh_objTypeStandart) mh_objTypeStandart->SetActive(false);
    m_screenIOHeightUnit = AdSprites::Of(_bannerSizeIO(), nullptr, only.get()).screenHeight / h;
    if (mh_spRenImageOnly)
      mh_spRenImageOnly->sprite = ViewResources::CreateSprite(only, {0.5f, 0}, m_screenIOHeightUnit);
  }
  return true;
}

void ViewBanner::SetGravity(EGravity::E _eGravity) {
  TambroViews* root = TambroViews::_this();
  IAdsBridge* bridge = IAdsBridge::mi_this;
  float h = m_bannerHeight, L = root ? root->_xLeft() : 0;
  float extra = 2 * (bridge ? bridge->BannerGetHeightExtra(_eGravity) : 0);
  // y is the banner's lower edge. With h = 0.2 and extra = 0.1, top is 0.7, so the banner covers
  // 0.7 to 0.9, and bottom is -0.9.
  float top = 1 - h - extra, bottom = extra - 1, half = kWidth / 2 * h;
  if (mh_trans) {
    float z = mh_trans->localPosition().z;
    switch (_eGravity) {
      case EGravity::TOP:
        mh_trans->setLocalPosition({0, top, z});
        break;
      case EGravity::BOTTOM:
        mh_trans->setLocalPosition({0, bottom, z});
        break;
      case EGravity::TOP_LEFT:
        // L is the left screen edge and -L the right one. With L = -1.78 and h = 0.2, half is 0.64
        // and the centre lands at -1.14, or at 1.14 on the right.
        mh_trans->setLocalPosition({L + half, top, z});
        break;
      case EGravity::TOP_RIGHT:
        mh_trans->setLocalPosition({-L - half, top, z});
        break;
      case EGravity::BOTTOM_LEFT:
        mh_trans->setLocalPosition({L + half, bottom, z});
        break;
      case EGravity::BOTTOM_RIGHT:
        mh_trans->setLocalPosition({-L - half, bottom, z});
        break;
    }
  }
  if (IViewBannerFon* fon = ViewBannerFon::_this()) fon->SetGravity(_eGravity);
}

void ViewBanner::Show(IOnLoaderAdUnit* _onLoaderAdUnit, IOnClientAdUnit* _onClientAdUnit,
                      const std::string& _urlClick) {
  ViewAdUnits::Show(_onLoaderAdUnit, _onClientAdUnit, _urlClick);
  // If Show is called again before the queue drains, both queued steps use the later ad.
  Queue(&ViewBanner::ShowIfReady);
}

void ViewBanner::ShowIfReady() {
  if (!SetSprites()) return;
  // Read before AView::Show, so that a new ad in a banner already on screen changes the content
  // without a second "show" event.
  bool wasShown = gameObject().activeSelf();
  AView::Show();
  if (wasShown) return;
  eng::EventTrace::Emit("view", {{"name", m_targetName}, {"op", "show"}});
  AnnounceTargets();
}

void ViewBanner::Hide() {
  if (gameObject().activeSelf()) eng::EventTrace::Emit("view", {{"name", m_targetName}, {"op", "hide"}});
  AView::Hide();
}

void ViewBanner::OnClosing() {
  IOnClientAdUnit* listener = mi_onClientAdUnit;
  // Forgotten before the call, so a second close tells nobody and an ad shown from OnDestroy keeps
  // its listener. Unlike the base, this sends no OnClosed and leaves the full-screen layer alone.
  mi_onClientAdUnit = nullptr;
  if (listener) listener->OnDestroy();
}
