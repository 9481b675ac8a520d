#pragma once
// A drawing surface in memory with SDL's software renderer: headless runs,
// the gallery, tests and benchmarks draw here without any display.

#include <SDL.h>

namespace eng {

class Offscreen {
 public:
  // Creates the surface and attaches its renderer to Graphics.
  Offscreen(int width, int height);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SDL_Surface* surface() const { return surface_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Pixel at (x, y) as ARGB8888.
  uint32_t Pixel(int x, int y) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace eng
