#include "sdk/Views/Screens/AdUnits/ViewBannerFon.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/Ads/AdsTargets.h"
#include "sdk/IVivuriDev.h"
#include "sdk/SdkSingletons.h"
#include "sdk/UMTD.h"
#include "sdk/Views/Screens/AdUnits/AdSprites.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"
#include "sdk/VivuriDev.h"

ViewBannerFon::~ViewBannerFon() {
  if (mi_this == this) mi_this = nullptr;
}

void ViewBannerFon::Init() {
  SdkSingletons::Claim(mi_this, this);
  AdsTargets::SetBannerColor([](eng::Color c) {
    if (mi_this) mi_this->SetColor(c);
  });
  // A colour the game chose before the views existed was kept by the facade only.
  if (IVivuriDevGet* facade = VivuriDev::_thisGet()) SetColor(facade->_backgroungColor());
  SetActive(true);
}

void ViewBannerFon::SetActive(bool _isShow) {
  IVivuriDev* facade = VivuriDev::_this();
  gameObject().SetActive(_isShow && !(facade && facade->_isKidsMode()));
}

void ViewBannerFon::SetColor(eng::Color _color) {
  std::weak_ptr<int> alive = alive_;
  UMTD::Enqueue([this, alive, _color] {
    if (!alive.expired() && mh_spRenFon) mh_spRenFon->color = _color;
  });
}

void ViewBannerFon::SetHeight() {
  IVivuriDev* facade = VivuriDev::_this();
  TambroViews* root = TambroViews::_this();
  float width = root ? root->_screenFullSize().x : 0;
  height_ = 2 * (facade ? facade->BannerGetHeight() : 0);
  if (mh_spRenFon) {
    if (ViewResources* r = ViewResources::_this()) mh_spRenFon->sprite = r->_rect_180_angle_0_pivol_bottonCenter();
    mh_spRenFon->SetSlicedSize({width + AdSprites::kBleed, height_});
  }
  if (mh_collider) {
    mh_collider->setSize({width, height_});
    mh_collider->setOffset({0, height_ / 2});
  }
  if (mh_collider_2D) mh_collider_2D->setSize({width, height_});
  if (mh_collider_3D) mh_collider_3D->setSize({width, height_, 0});
  PlaceBlockers();
}

// The facade's banner height holds the extra offset of its current gravity (a notch at the
// top, a navigation bar at the bottom), so a new gravity may bring a new height.
void ViewBannerFon::SetGravity(EGravity::E _eGravity) {
  if (!mh_trans) return;
  SetHeight();
  float z = mh_trans->localPosition().z;
  switch (_eGravity) {
    case EGravity::TOP:
    case EGravity::TOP_LEFT:
    case EGravity::TOP_RIGHT:
      mh_trans->setLocalPosition({0, 1 - height_, z});
      break;
    case EGravity::BOTTOM:
    case EGravity::BOTTOM_LEFT:
    case EGravity::BOTTOM_RIGHT:
      mh_trans->setLocalPosition({0, -1, z});
      break;
    default:
      return;
  }
  PlaceBlockers();
}

// The strip's corners go to screen pixels through the views camera and back into the
// game's world through the game's camera; the blockers take that rectangle.
void ViewBannerFon::PlaceBlockers() {
  TambroViews* root = TambroViews::_this();
  eng::Camera* game = eng::Camera::main();
  if (!root || !root->_camera() || !game || !mh_trans) return;
  eng::Camera& views = *root->_camera();
  eng::Vec3 base = mh_trans->position();
  float halfWidth = root->_screenFullSize().x / 2;
  eng::Vec3 low = game->ScreenToWorldPoint(views.WorldToScreenPoint({base.x - halfWidth, base.y, base.z}));
  eng::Vec3 high = game->ScreenToWorldPoint(views.WorldToScreenPoint({base.x + halfWidth, base.y + height_, base.z}));
  eng::Vec2 size{high.x - low.x, high.y - low.y};
  eng::Vec3 centre{(low.x + high.x) / 2, (low.y + high.y) / 2, kBlockerZ};
  if (mh_collider_2D) {
    mh_collider_2D->transform().setPosition(centre);
    mh_collider_2D->setSize(size);
  }
  if (mh_collider_3D) {
    mh_collider_3D->transform().setPosition(centre);
    mh_collider_3D->setSize({size.x, size.y, 0});
  }
}
