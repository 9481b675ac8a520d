/*
 * Loads pictures as shared sprites and builds sprites from textures already at hand. Load goes
 * from the cache to the texture, then to the optional sidecar, and stores the result under its
 * path. The Create overloads fill in missing values and end in the one that takes a rectangle,
 * where borders and density are brought into range.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {
namespace {

std::unordered_map<std::string, SpritePtr>& Cache() {
  static std::unordered_map<std::string, SpritePtr> cache;
  return cache;
}

SpriteSidecar ReadSidecar(const std::string& path) {
  auto file = Resources::Root() / (path + ".sprite.json");
  std::error_code ec;
  // A picture without a sidecar gets the defaults here, with no log line.
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  auto text = Resources::LoadText(path + ".sprite", ".json");
  if (!text) return {};
  std::string error;
  auto side = SpriteSidecar::Parse(*text, error);
  if (!side) Log::Error("bad sprite sidecar " + path + ".sprite.json: " + error);
  return side.value_or(SpriteSidecar{});
}

}  // namespace

std::optional<SpriteSidecar> SpriteSidecar::Parse(const std::string& json, std::string& error) {
  SpriteSidecar out;
  try {
    auto j = nlohmann::json::parse(json);
    if (j.contains("pivot")) out.pivot = {j["pivot"].at(0).get<float>(), j["pivot"].at(1).get<float>()};
    if (j.contains("ppu")) out.ppu = j["ppu"].get<float>();
    if (j.contains("border")) {
      auto& b = j["border"];
      out.border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(), b.at(3).get<float>()};
    }
    // Sprite::size divides by this value. A failure here drops the whole sidecar, its pivot and
    // border included.
    if (!(out.ppu > 0)) throw std::runtime_error("ppu must be positive");
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  return out;
}

SpritePtr Sprite::Load(const std::string& path) {
  auto it = Cache().find(path);
  if (it != Cache().end()) return it->second;
  SpritePtr s;
  if (auto texture = Texture::Load(path)) {
    SpriteSidecar side = ReadSidecar(path);
    s = Create(texture, {0, 0, texture->width(), texture->height()}, side.pivot, side.border, side.ppu);
  }
  // A failed load is stored as null too, so a picture that appears later is not found until
  // ClearCache.
  Cache()[path] = s;
  return s;
}

// Sprites still held elsewhere live on through their shared pointers; a later Load makes a new
// object.
void Sprite::ClearCache() { Cache().clear(); }

SpritePtr Sprite::Create(std::shared_ptr<Texture> t, Vec2 pivot) {
  // A 256 by 128 texture gets 128 pixels per unit and so measures 2 by 1 world units. The 100 has
  // no effect, since a null texture ends in a null sprite.
  float ppu = t ? t->height() : 100;
  return Create(std::move(t), pivot, SpriteBorder{}, ppu);
}

SpritePtr Sprite::Create(std::shared_ptr<Texture> t, Vec2 pivot, float ppu) {
  return Create(std::move(t), pivot, SpriteBorder{}, ppu);
}

SpritePtr Sprite::Create(std::shared_ptr<Texture> t, Vec2 pivot, SpriteBorder border) {
  float ppu = t ? t->height() : 100;
  return Create(std::move(t), pivot, border, ppu);
}

SpritePtr Sprite::Create(std::shared_ptr<Texture> t, Vec2 pivot, SpriteBorder border, float ppu) {
  SpriteRect whole{0, 0, t ? t->width() : 0, t ? t->height() : 0};
  return Create(std::move(t), whole, pivot, border, ppu);
}

SpritePtr Sprite::Create(std::shared_ptr<Texture> t, SpriteRect rect, Vec2 pivot, SpriteBorder border, float ppu) {
  if (!t) return nullptr;
  std::shared_ptr<Sprite> s(new Sprite());
  // The name must be taken before the next line moves the texture pointer away.
  s->name_ = t->name();
  s->texture_ = std::move(t);
  s->rect_ = rect;
  s->pivot_ = pivot;
  // A border wider than the sprite would fold over itself.
  s->border_ = {std::clamp(border.left, 0.0f, rect.w), std::clamp(border.bottom, 0.0f, rect.h),
                std::clamp(border.right, 0.0f, rect.w), std::clamp(border.top, 0.0f, rect.h)};
  s->ppu_ = ppu > 0 ? ppu : 100;
  return s;
}

}  // namespace eng
