#pragma once
// The coloured strip behind every banner, own or platform, across the whole
// screen width at the banner's edge, with the blockers that keep the game's
// touches from going through the banner: they stand over the strip where the
// game's camera sees it, followed every frame, because the game's camera may
// move. Hidden in kids mode.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "sdk/Ads/Enums/EGravity.h"

namespace eng {
class BoxCollider;
class BoxCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace eng

class IViewBannerFon {
 public:
  virtual ~IViewBannerFon() = default;
  virtual void SetActive(bool _isShow) = 0;
  virtual void SetColor(eng::Color _color) = 0;
  virtual eng::BoxCollider2D* _collider_2D() = 0;
  virtual eng::BoxCollider* _collider_3D() = 0;
  // From the ads facade's banner height.
  virtual void SetHeight() = 0;
  virtual void SetGravity(EGravity::E _eGravity) = 0;
};

class ViewBannerFon : public eng::Component, public IViewBannerFon {
 public:
  static constexpr float kBlockerZ = -8.5f;
  static IViewBannerFon* _this() { return mi_this; }

  eng::Transform* mh_trans = nullptr;
  eng::SpriteRenderer* mh_spRenFon = nullptr;
  eng::BoxCollider2D* mh_collider = nullptr;
  eng::BoxCollider2D* mh_collider_2D = nullptr;
  eng::BoxCollider* mh_collider_3D = nullptr;

  ~ViewBannerFon() override;
  void Init();
  void Update() override { PlaceBlockers(); }

  void SetActive(bool _isShow) override;
  void SetColor(eng::Color _color) override;
  eng::BoxCollider2D* _collider_2D() override { return mh_collider_2D; }
  eng::BoxCollider* _collider_3D() override { return mh_collider_3D; }
  void SetHeight() override;
  void SetGravity(EGravity::E _eGravity) override;

  // The strip's height in world units of the views (2 screen heights' worth is 4).
  float height() const { return height_; }
  // Moves the blockers over the strip as the game's main camera shows it; nothing without that camera.
  void PlaceBlockers();

 private:
  static inline IViewBannerFon* mi_this = nullptr;
  float height_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
