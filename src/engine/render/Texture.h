#pragma once
// A picture loaded by resource path (PNG or SVG) and shared by every sprite
// that shows it. Sizes are in the picture's own units: pixels for PNG, SVG
// user units for SVG. An SVG is rasterised at the pixel density it is drawn
// with, so it stays sharp at any screen size; the few densities in use are
// kept. Rasters belong to the attached renderer and are rebuilt after a change;
// an SVG's rasters are also kept on disk (RasterCache) for the next start.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

namespace eng {

class Texture {
 public:
  // Cached by path; nullptr (and an error in the log) for a missing or broken file.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // A picture made in memory (a download, generated pixels); the surface is copied.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
  // Drops every raster of every texture (the renderer goes away).
  static void ReleaseRasters();
  static void ClearCache();

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  float width() const { return width_; }
  float height() const { return height_; }
  bool vector() const { return !svg_.empty(); }

  struct Raster {
    SDL_Texture* texture = nullptr;
    float scaleX = 1, scaleY = 1;  // raster pixels per picture unit
    bool opaque = false;           // no pixel lets anything through: may be copied without blending
  };
  // The raster to draw at `density` device pixels per picture unit (ignored for PNG).
  Raster Get(float density);

 private:
  Texture() = default;
  static std::shared_ptr<Texture> Decode(const std::string& path, const std::string& file);
  Raster Rasterise(float density);
  void Release();

  std::string name_;
  std::string svg_;                // SVG source, empty for a bitmap
  uint64_t sourceHash_ = 0;        // of svg_, once it is first rasterised
  SDL_Surface* bitmap_ = nullptr;  // bitmap source
  float width_ = 0, height_ = 0;
  std::map<int, Raster> rasters_;  // by density in 1/1024 steps
  uint64_t generation_ = 0;
};

}  // namespace eng
