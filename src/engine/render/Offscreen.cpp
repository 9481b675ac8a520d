/*
 * Pairs a surface in memory with a software renderer drawing into it, attached to Graphics once it
 * exists; pixels are read straight from the surface.
 */
#include "engine/render/Offscreen.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace eng {

Offscreen::Offscreen(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error(std::string("cannot create an offscreen renderer: ") + SDL_GetError());
    return;
  }
  Graphics::Attach(renderer_);
}

Offscreen::~Offscreen() {
  if (renderer_) {
    Texture::ReleaseRasters();
    // Another renderer may have been attached since, and that one must stay.
    if (Graphics::renderer() == renderer_) Graphics::Attach(nullptr);
    SDL_DestroyRenderer(renderer_);
  }
  if (surface_) SDL_FreeSurface(surface_);
}

uint32_t Offscreen::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  // SDL batches draw calls, so pending ones must reach the surface before it is read.
  SDL_RenderFlush(renderer_);
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
  return reinterpret_cast<const uint32_t*>(row)[x];
}

}  // namespace eng
