#pragma once
// The SDL renderer everything is drawn with: a window's or an offscreen
// software renderer. Textures belong to one renderer; `generation()` changes
// whenever another renderer is attached, so cached textures know to rebuild.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace eng {

class Graphics {
 public:
  // Makes `renderer` the drawing target of the process (nullptr detaches).
  static void Attach(SDL_Renderer* renderer);
  static SDL_Renderer* renderer() { return s_renderer; }
  static bool attached() { return s_renderer != nullptr; }
  static uint64_t generation() { return s_generation; }

  // One textured rectangle, rotated clockwise by `angle` degrees on screen
  // around `centre` (relative to dst), tinted; the fast path when upright.
  // An opaque texture drawn upright and untranslucent is copied without blending.
  static void DrawTexture(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                          SDL_FPoint centre, SDL_RendererFlip flip, Color tint, bool opaque = false);
  static void FillGeometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
  static void Clear(Color color);

  // The current target's pixels as ARGB8888 (rows of w * 4 bytes).
  static bool ReadPixels(const SDL_Rect& rect, std::vector<uint32_t>& out);
  // Saves what has been drawn so far this frame.
  static bool SavePng(const std::string& file);
  static SDL_Point OutputSize();

 private:
  static inline SDL_Renderer* s_renderer = nullptr;
  static inline uint64_t s_generation = 1;
};

}  // namespace eng
