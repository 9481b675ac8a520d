#pragma once
// Encoded pictures made in memory: PNG and JPEG files as SDL_image writes them, and PNG
// headers that declare any size.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test {

enum class Encoding { Png, Jpeg };

// A w x h picture, red on its left half and blue on its right, encoded.
inline std::string EncodedPicture(int w, int h, Encoding encoding) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
          x < w / 2 ? 0xFFFF0000u : 0xFF0000FFu;
  std::vector<char> buffer(size_t(w) * size_t(h) * 8 + 65536);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
  int failed = encoding == Encoding::Png ? IMG_SavePNG_RW(s, rw, 0) : IMG_SaveJPG_RW(s, rw, 0, 95);
  size_t size = failed ? 0 : size_t(SDL_RWtell(rw));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::string(buffer.data(), size);
}

inline void PutBigEndian(std::string& out, uint32_t v) {
  for (int i = 3; i >= 0; --i) out += char((v >> (8 * i)) & 0xff);
}

// The signature and an IHDR chunk that declares w x h (8-bit RGBA), and nothing after.
inline std::string PngHeader(uint32_t w, uint32_t h) {
  std::string out("\x89PNG\r\n\x1a\n", 8);
  PutBigEndian(out, 13);
  out += "IHDR";
  PutBigEndian(out, w);
  PutBigEndian(out, h);
  out += std::string("\x08\x06\x00\x00\x00", 5);
  PutBigEndian(out, 0);  // CRC: never read before the size is checked
  return out;
}

}  // namespace test
