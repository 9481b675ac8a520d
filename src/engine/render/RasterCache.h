#pragma once
// Rasters of SVG pictures kept on disk, so that a second start does not
// rasterise again. One folder per screen height, one file per raster, named by
// a hash of the picture's source and the raster's size; the file repeats both
// and carries a checksum of its pixels. Files are written under a temporary
// name and renamed into place, so a reader sees a whole file or none; one that
// does not read back whole (torn, truncated, edited) is reported once and
// replaced. Off until a folder is set (tests and tools never touch the user's).

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace eng {

class RasterCache {
 public:
  // The user's cache folder; empty turns the cache off.
  static void SetFolder(std::filesystem::path folder);
  static const std::filesystem::path& Folder();
  static bool enabled() { return !Folder().empty(); }

  struct Key {
    uint64_t source = 0;      // Hash() of the SVG text
    uint64_t sourceSize = 0;  // its length in bytes
    int screenHeight = 0;
    int width = 0, height = 0;  // the raster asked for
  };
  static uint64_t Hash(std::string_view text);

  // The stored raster (a new surface, the caller frees it), or nullptr when
  // there is none or it is damaged; `opaque` as it was stored.
  static SDL_Surface* Read(const Key& key, bool& opaque);
  // Keeps `surface` (32-bit pixels) for `key`; a failure is logged once and changes nothing else.
  static void Write(const Key& key, const SDL_Surface* surface, bool opaque);
  // Where the rasters for one screen height are (the format's and the decoder's versions in its path).
  static std::filesystem::path HeightFolder(int screenHeight);
  static std::filesystem::path FileOf(const Key& key);
};

}  // namespace eng
