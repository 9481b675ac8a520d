/*
 * Forwards drawing, clearing and reading back to one process-wide SDL renderer, which it neither
 * creates nor destroys. Attach must supply it before anything is drawn. OutputSize and SavePng
 * handle its absence, giving 0 by 0 and false, while the other operations pass the pointer
 * straight to SDL.
 */
#include "engine/render/Graphics.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace eng {

void Graphics::Attach(SDL_Renderer* renderer) {
  s_renderer = renderer;
  // Raised on every call, detaching included, so textures cached under an earlier number count as
  // stale.
  ++s_generation;
}

void Graphics::DrawTexture(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                           SDL_FPoint centre, SDL_RendererFlip flip, Color tint, bool opaque) {
  // Tint, alpha and blend mode are stored in the texture and outlast the draw, so they are set
  // each time.
  SDL_SetTextureColorMod(texture, Color::Byte(tint.r), Color::Byte(tint.g), Color::Byte(tint.b));
  SDL_SetTextureAlphaMod(texture, Color::Byte(tint.a));
  // A turned picture has transparent corners, so it always blends.
  bool copy = opaque && tint.a >= 1 && angle == 0;
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (angle == 0 && flip == SDL_FLIP_NONE)
    SDL_RenderCopyF(s_renderer, texture, &src, &dst);
  else
    SDL_RenderCopyExF(s_renderer, texture, &src, &dst, angle, &centre, flip);
}

void Graphics::FillGeometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  if (vertices.empty()) return;
  SDL_SetRenderDrawBlendMode(s_renderer, SDL_BLENDMODE_BLEND);
  // With no texture, the vertex colours alone fill the triangles.
  SDL_RenderGeometry(s_renderer, nullptr, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

void Graphics::Clear(Color c) {
  SDL_SetRenderDrawColor(s_renderer, Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a));
  SDL_RenderClear(s_renderer);
}

SDL_Point Graphics::OutputSize() {
  SDL_Point p{0, 0};
  if (s_renderer) SDL_GetRendererOutputSize(s_renderer, &p.x, &p.y);
  return p;
}

bool Graphics::ReadPixels(const SDL_Rect& rect, std::vector<uint32_t>& out) {
  // Sized first because SDL writes straight into it, in rows without padding.
  out.resize(size_t(rect.w) * size_t(rect.h));
  return SDL_RenderReadPixels(s_renderer, &rect, SDL_PIXELFORMAT_ARGB8888, out.data(), rect.w * 4) == 0;
}

bool Graphics::SavePng(const std::string& file) {
  if (!s_renderer) {
    Log::Error("screenshot " + file + ": nothing is drawn");
    return false;
  }
  SDL_Point size = OutputSize();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
  // A null rectangle reads the whole current target; the surface supplies its own pitch, as its
  // rows may be padded.
  bool ok = shot && SDL_RenderReadPixels(s_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (ok) {
    // A screenshot is opaque, whatever alpha the drawing left behind.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
    ok = opaque && IMG_SavePNG(opaque, file.c_str()) == 0;
    // SDL_FreeSurface accepts nullptr, so a failed conversion needs no branch of its own.
    SDL_FreeSurface(opaque);
  }
  SDL_FreeSurface(shot);
  if (!ok) Log::Error("cannot save screenshot " + file + ": " + SDL_GetError());
  return ok;
}

}  // namespace eng
