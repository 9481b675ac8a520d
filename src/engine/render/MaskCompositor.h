#pragma once
// Draws something seen only through a SpriteMask. The content and the mask
// are drawn into a scratch target over the content's screen box, read back,
// combined per pixel by the mask's cut-off and drawn as one picture. Plain
// renderer calls, so it works the same on the software renderer and a GPU.

#include <SDL.h>

#include <functional>

namespace eng {

class DrawContext;
class SpriteMask;

class MaskCompositor {
 public:
  using Content = std::function<void(const DrawContext&)>;
  // `inside`: seen where the mask passes; otherwise where it does not.
  static void Draw(const DrawContext& context, SDL_FRect box, const SpriteMask& mask, bool inside,
                   const Content& content);
  // Frees the scratch textures (the renderer changes).
  static void Release();
};

}  // namespace eng
