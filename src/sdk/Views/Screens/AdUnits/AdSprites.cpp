#include "sdk/Views/Screens/AdUnits/AdSprites.h"

#include "engine/render/Texture.h"

eng::SpritePtr AdSprites::Corner(std::shared_ptr<eng::Texture> texture, eng::Vec2 px, eng::Vec2 pivot, float ppu) {
  if (!texture) return nullptr;
  return eng::Sprite::Create(std::move(texture), eng::SpriteRect{0, 0, px.x, px.y}, pivot, {}, ppu);
}

namespace {
// A downloaded picture's own size wins over the announced one: the backend may serve pictures of
// other sizes than it announces, and a view lays a picture out by the room it is to fill.
float OrOwn(float announced, const eng::Texture* texture, float (eng::Texture::*own)() const) {
  if (!texture) return announced;
  float size = (texture->*own)();
  return size > 0 ? size : announced;
}
}  // namespace

AdSprites::Pixels AdSprites::Of(const AdUnitSize& size, const eng::Texture* icon, const eng::Texture* screen) {
  return {OrOwn(size._iconHeight(), icon, &eng::Texture::height),
          OrOwn(size._screenHeight(), screen, &eng::Texture::height),
          OrOwn(size._screenWidth(), screen, &eng::Texture::width)};
}
