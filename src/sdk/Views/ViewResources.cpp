/*
 * Loads the textures named by the views template and cuts the SDK screens' sprites from them
 * according to one fixed table. Init must run before the first layout, because a layout only reads
 * textures already loaded. SetPortrait and SetLandscape both end in MakeSprites, which rebuilds
 * the whole sprite map with the density for that orientation. Lookups by name answer nullptr for
 * whatever failed to load.
 */
#include "sdk/Views/ViewResources.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "sdk/SdkSingletons.h"

// Several rows may share a texture and differ only in pivot or density, so the name is the key and
// must be unique; with a repeated name the later row would win.
const std::vector<ViewResources::SpriteSpec>& ViewResources::Table() {
  static const std::vector<SpriteSpec> table = {
      {"_closed_bg", "mr_closed_bg", {0.5f, 0.5f}, 0, 1400, 750},
      {"_closed_icon", "mr_closed_icon", {0.5f, 0.5f}, 0, 1400, 750},
      {"_closed_full", "mr_closed_full", {0.5f, 0.5f}, 0, 1400, 750},
      {"_rect_180_angle_0_pivol_center", "mr_rect_180_angle_0_texture", {0.5f, 0.5f}, 60, 600, 600},
      {"_rect_180_angle_0_pivol_topLeft", "mr_rect_180_angle_0_texture", {0, 1}, 60, 180, 180},
      {"_rect_180_angle_0_pivol_topCenter", "mr_rect_180_angle_0_texture", {0.5f, 1}, 60, 600, 600},
      {"_rect_180_angle_0_pivol_bottonCenter", "mr_rect_180_angle_0_texture", {0.5f, 0}, 60, 600, 600},
      {"_rect_180_angle_34_pivol_center", "mr_rect_180_angle_34_texture", {0.5f, 0.5f}, 60, 600, 600},
      {"_switchBg", "mr_switchBg", {0.5f, 0.5f}, 0, 500, 540},
      {"_switchPoint", "mr_switchPoint", {0.5f, 0.5f}, 0, 1100, 1200},
      {"_music", "mr_music", {0.5f, 0.5f}, 0, 400, 440},
      {"_sound", "mr_sound", {0.5f, 0.5f}, 0, 400, 440},
      {"_isPayedGame", "mr_isPayedGame", {0.5f, 0.5f}, 0, 500, 400},
      {"_isBestGame", "mr_isBestGame", {0.5f, 0.5f}, 0, 500, 400},
      {"_butYellow", "mr_butYellow", {0.5f, 0.5f}, 0, 420, 420},
      {"_butPink", "mr_butPink", {0.5f, 0.5f}, 0, 420, 420},
      {"_butGreen", "mr_butGreen", {0.5f, 0.5f}, 0, 420, 420},
  };
  return table;
}

ViewResources::~ViewResources() {
  if (mi_this == this) mi_this = nullptr;
}

void ViewResources::Init() {
  mi_this = this;
  static bool registered = false;
  SdkSingletons::AddResetOnce(registered, [] { mi_this = nullptr; });
  for (const auto& [field, path] : paths_)
    if (auto texture = eng::Texture::Load(path)) textures_[field] = texture;
}

std::shared_ptr<eng::Texture> ViewResources::Texture(const std::string& field) const {
  auto found = textures_.find(field);
  return found == textures_.end() ? nullptr : found->second;
}

eng::SpritePtr ViewResources::Sprite(const std::string& name) const {
  auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : found->second;
}

void ViewResources::MakeSprites(bool portrait) {
  sprites_.clear();
  for (const SpriteSpec& s : Table()) {
    auto texture = Texture(s.texture);
    if (!texture) continue;
    eng::SpriteBorder border{s.border, s.border, s.border, s.border};
    // More pixels per unit make a smaller sprite: a 700-pixel width at 1400 spans 0.5 units, and
    // at 750 about 0.93.
    sprites_[s.name] = CreateSprite(texture, s.pivot, border, portrait ? s.portrait : s.landscape);
  }
}
