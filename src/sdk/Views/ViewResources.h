#pragma once
// The textures the SDK screens are drawn from, and the sprites made of them.
// A sprite's density depends on the orientation (the views camera is always
// 2 units high), so every layout makes new sprites: views take them again
// after each SetPortrait or SetLandscape. No sprite exists before the first layout.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

class ViewResources {
 public:
  // Texture field ("mr_closed_bg") -> resource path, from the views template.
  using TexturePaths = std::map<std::string, std::string>;

  static ViewResources* _this() { return mi_this; }
  static eng::SpritePtr CreateSprite(std::shared_ptr<eng::Texture> t, eng::Vec2 pivot) {
    return eng::CreateSprite(std::move(t), pivot);
  }
  static eng::SpritePtr CreateSprite(std::shared_ptr<eng::Texture> t, eng::Vec2 pivot, float ppu) {
    return eng::CreateSprite(std::move(t), pivot, ppu);
  }
  static eng::SpritePtr CreateSprite(std::shared_ptr<eng::Texture> t, eng::Vec2 pivot, eng::SpriteBorder border) {
    return eng::CreateSprite(std::move(t), pivot, border);
  }
  static eng::SpritePtr CreateSprite(std::shared_ptr<eng::Texture> t, eng::Vec2 pivot, eng::SpriteBorder border,
                                     float ppu) {
    return eng::CreateSprite(std::move(t), pivot, border, ppu);
  }

  explicit ViewResources(TexturePaths paths) : paths_(std::move(paths)) {}
  ~ViewResources();
  // Registers the singleton and loads the textures (a missing one is logged and its sprites stay empty).
  void Init();
  void SetPortrait() { MakeSprites(true); }
  void SetLandscape() { MakeSprites(false); }

  // A texture by field, a sprite of the table by name; nullptr before it exists.
  std::shared_ptr<eng::Texture> Texture(const std::string& field) const;
  eng::SpritePtr Sprite(const std::string& name) const;

  eng::SpritePtr _closed_bg() const { return Sprite("_closed_bg"); }
  eng::SpritePtr _closed_icon() const { return Sprite("_closed_icon"); }
  eng::SpritePtr _closed_full() const { return Sprite("_closed_full"); }
  eng::SpritePtr _rect_180_angle_0_pivol_center() const { return Sprite("_rect_180_angle_0_pivol_center"); }
  eng::SpritePtr _rect_180_angle_0_pivol_topLeft() const { return Sprite("_rect_180_angle_0_pivol_topLeft"); }
  eng::SpritePtr _rect_180_angle_0_pivol_topCenter() const { return Sprite("_rect_180_angle_0_pivol_topCenter"); }
  eng::SpritePtr _rect_180_angle_0_pivol_bottonCenter() const { return Sprite("_rect_180_angle_0_pivol_bottonCenter"); }
  eng::SpritePtr _rect_180_angle_34_pivol_center() const { return Sprite("_rect_180_angle_34_pivol_center"); }
  eng::SpritePtr _switchBg() const { return Sprite("_switchBg"); }
  eng::SpritePtr _switchPoint() const { return Sprite("_switchPoint"); }
  eng::SpritePtr _music() const { return Sprite("_music"); }
  eng::SpritePtr _sound() const { return Sprite("_sound"); }
  eng::SpritePtr _isPayedGame() const { return Sprite("_isPayedGame"); }
  eng::SpritePtr _isBestGame() const { return Sprite("_isBestGame"); }

  // The own network's ad views cut their sprites from these themselves.
  std::shared_ptr<eng::Texture> _vivuriDev() const { return Texture("mr_vivuriDev"); }
  std::shared_ptr<eng::Texture> _bannerInstall() const { return Texture("mr_bannerInstall"); }
  std::shared_ptr<eng::Texture> _interStar() const { return Texture("mr_interStar"); }
  std::shared_ptr<eng::Texture> _interInstallPortrait() const { return Texture("mr_interInstallPortrait"); }

  // One row of the sprite table.
  struct SpriteSpec {
    const char* name;
    const char* texture;
    eng::Vec2 pivot;
    float border;               // each side, texture pixels; 0 for none
    float portrait, landscape;  // pixels per world unit
  };
  static const std::vector<SpriteSpec>& Table();

 private:
  void MakeSprites(bool portrait);
  static inline ViewResources* mi_this = nullptr;
  TexturePaths paths_;
  std::map<std::string, std::shared_ptr<eng::Texture>> textures_;
  std::map<std::string, eng::SpritePtr> sprites_;
};
