/*
 * Turns picture files and in-memory surfaces into SDL textures on demand. Load and FromSurface
 * only store the source (SVG text or an ARGB8888 surface) and its size; Get asks Rasterise for the
 * texture when a density is first needed and keeps it in rasters_. Cache owns pictures by path,
 * while Everything holds weak pointers through which ReleaseRasters reaches the live ones. A
 * Texture remembers the renderer generation its rasters belong to and compares it before reusing
 * or destroying them.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RasterCache.h"
#include "engine/render/SvgSize.h"

namespace eng {
namespace {

// Larger pictures are refused: a broken file must not take all memory.
constexpr int kMaxSide = 8192;
// Densities kept per SVG; an animated scale walks through a few buckets.
constexpr size_t kMaxRasters = 4;

// Holds null for a path that failed, so a key being present does not mean there is a picture.
std::unordered_map<std::string, std::shared_ptr<Texture>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<Texture>> cache;
  return cache;
}
// Weak pointers, so that being listed does not keep a picture in memory.
std::vector<std::weak_ptr<Texture>>& Everything() {
  static std::vector<std::weak_ptr<Texture>> all;
  return all;
}
// Downloads make textures for as long as the game runs: the list keeps only live ones.
std::vector<std::weak_ptr<Texture>>& Alive() {
  std::erase_if(Everything(), [](const std::weak_ptr<Texture>& w) { return w.expired(); });
  return Everything();
}

// Whether every pixel is fully opaque, read in place for 32-bit pixels.
bool Opaque(SDL_Surface* surface) {
  // Other pixel sizes are converted to four bytes first, so the call repeats itself once at most.
  // A failed conversion counts as not opaque.
  if (surface->format->BytesPerPixel != 4) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    bool opaque = argb && Opaque(argb);
    SDL_FreeSurface(argb);
    return opaque;
  }
  uint32_t alpha = surface->format->Amask;
  if (!alpha) return true;
  const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    // The pitch is in bytes and may be larger than four times the width, so the row is found on
    // the byte pointer.
    const auto* row = reinterpret_cast<const uint32_t*>(pixels + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & alpha) != alpha) return false;
  }
  return true;
}

SDL_Texture* Upload(SDL_Surface* surface) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(Graphics::renderer(), surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// The stream reads the string's own memory, so the text must outlive the call. The loader leaves
// the stream open, hence the close here.
SDL_Surface* ReadSvg(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  return s;
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  auto it = Cache().find(path);
  if (it != Cache().end()) return it->second;
  auto file = Resources::Find(path, {".svg", ".png"});
  std::shared_ptr<Texture> t = file ? Decode(path, file->string()) : nullptr;
  Cache()[path] = t;  // a broken file is reported once
  if (t) Everything().push_back(t);
  return t;
}

// An SVG is only read and measured here, its drawing waits for Get; a bitmap is decoded at once.
std::shared_ptr<Texture> Texture::Decode(const std::string& path, const std::string& file) {
  std::shared_ptr<Texture> t(new Texture());
  t->name_ = path;
  if (file.ends_with(".svg")) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    t->svg_ = s.str();
    std::string why;
    std::optional<SvgSize> size = SvgSize::Read(t->svg_, why);
    if (!size) {
      Log::Error("cannot read picture " + file + ": " + why);
      return nullptr;
    }
    // Refused from what it declares: rasterising a huge picture to find out would take all memory.
    if (size->width > kMaxSide || size->height > kMaxSide || size->width < 1 || size->height < 1) {
      Log::Error(Log::Cat("cannot read picture ", file, ": declared size ", size->width, "x", size->height,
                          " is outside 1..", kMaxSide, " pixels"));
      return nullptr;
    }
    // The decoder rounds the natural size up to whole pixels.
    t->width_ = std::ceil(size->width);
    t->height_ = std::ceil(size->height);
    return t;
  }
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s || s->w > kMaxSide || s->h > kMaxSide) {
    Log::Error("cannot read picture " + file + ": " + (s ? "too large" : IMG_GetError()));
    // s may be null here, which SDL_FreeSurface accepts.
    SDL_FreeSurface(s);
    return nullptr;
  }
  t->bitmap_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!t->bitmap_) return nullptr;
  t->width_ = float(t->bitmap_->w);
  t->height_ = float(t->bitmap_->h);
  return t;
}

// The caller still owns the surface it passed. The result is not in Cache, so it lives only as
// long as someone holds the pointer.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
  if (!surface || surface->w > kMaxSide || surface->h > kMaxSide) return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->name_ = std::move(name);
  t->bitmap_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!t->bitmap_) return nullptr;
  t->width_ = float(t->bitmap_->w);
  t->height_ = float(t->bitmap_->h);
  Alive().push_back(t);
  return t;
}

Texture::~Texture() {
  Release();
  SDL_FreeSurface(bitmap_);
}

void Texture::Release() {
  // Textures of a renderer already gone were freed with it.
  if (generation_ == Graphics::generation())
    for (auto& [key, r] : rasters_) SDL_DestroyTexture(r.texture);
  // Cleared in both cases, so no handle to a freed texture stays behind; the source is kept and
  // the next Get builds again.
  rasters_.clear();
}

void Texture::ReleaseRasters() {
  for (auto& w : Alive())
    if (auto t = w.lock()) t->Release();
}

// Pictures still held elsewhere live on without rasters. A later Load of the same path reads the
// file again, also for a path that had failed.
void Texture::ClearCache() {
  ReleaseRasters();
  Cache().clear();
}

// Without a renderer, or when rasterising fails, the texture in the result is null. The raster
// stays owned by this object and a later Get may destroy it, so ask again for each draw.
Texture::Raster Texture::Get(float density) {
  if (!Graphics::attached()) return {};
  if (generation_ != Graphics::generation()) {
    rasters_.clear();  // their renderer is gone
    generation_ = Graphics::generation();
  }
  // Density 1.5 gives key 1536; densities that round to the same step share the raster made for
  // the first of them. Bitmaps have the single key 0.
  int key = vector() ? int(std::lround(density * 1024.0f)) : 0;
  auto it = rasters_.find(key);
  if (it != rasters_.end()) return it->second;
  // The map is ordered by key, so the raster dropped is the one of the lowest density, not the
  // oldest.
  if (rasters_.size() >= kMaxRasters) {
    SDL_DestroyTexture(rasters_.begin()->second.texture);
    rasters_.erase(rasters_.begin());
  }
  Raster r = Rasterise(density);
  // A failure is not kept, so the next Get tries again.
  if (r.texture) rasters_[key] = r;
  return r;
}

Texture::Raster Texture::Rasterise(float density) {
  if (!vector()) return {Upload(bitmap_), 1, 1, Opaque(bitmap_)};
  // The 0.01 absorbs float error: a product of 200.004 gives 200 pixels, not 201, while 200.5
  // still gives 201. Each side is clamped on its own.
  int w = std::clamp(int(std::ceil(width_ * density - 0.01f)), 1, kMaxSide);
  int h = std::clamp(int(std::ceil(height_ * density - 0.01f)), 1, kMaxSide);
  // Zero means not hashed yet; with the disk cache off it stays zero.
  if (!sourceHash_ && RasterCache::enabled()) sourceHash_ = RasterCache::Hash(svg_);
  RasterCache::Key key{sourceHash_, svg_.size(), Screen::height(), w, h};
  bool opaque = false;
  SDL_Surface* s = RasterCache::Read(key, opaque);
  if (!s) {
    s = ReadSvg(svg_, w, h);
    if (!s) {
      Log::Error("cannot rasterise " + name_ + ": " + IMG_GetError());
      return {};
    }
    Log::Debug(Log::Cat("rasterised ", name_, " at ", s->w, "x", s->h));
    opaque = Opaque(s);
    RasterCache::Write(key, s, opaque);
  }
  // Scales come from the surface's real size, since rounding and clamping move it away from the
  // density: width 33 at 1.5 becomes 50 pixels, a scale of about 1.515.
  Raster r{Upload(s), float(s->w) / width_, float(s->h) / height_, opaque};
  SDL_FreeSurface(s);
  return r;
}

}  // namespace eng
