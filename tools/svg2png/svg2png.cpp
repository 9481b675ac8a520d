// Rasterises an SVG the way the game does (SDL_image), for looking at art.
//   svg2png IN.svg OUT.png [WIDTH HEIGHT]   (fitted into WIDTH x HEIGHT, never larger)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

namespace {

// SDL_image rounds the fitted size up, so a picture fitted exactly into the
// asked size can come out a pixel larger (360 units at 24 px: 25 px); icon
// themes want the exact size, so the extra edge is cut off.
SDL_Surface* CutTo(SDL_Surface* s, int w, int h) {
  if (w <= 0 || h <= 0 || (s->w <= w && s->h <= h)) return s;
  SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, SDL_min(s->w, w), SDL_min(s->h, h), 32, s->format->format);
  if (cut) {
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s, nullptr, cut, nullptr);
  }
  SDL_FreeSurface(s);
  return cut;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: svg2png IN.svg OUT.png [WIDTH HEIGHT]\n");
    return 2;
  }
  int w = argc == 5 ? std::atoi(argv[3]) : 0, h = argc == 5 ? std::atoi(argv[4]) : 0;
  SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
  if (!rw) {
    std::fprintf(stderr, "svg2png: cannot read %s\n", argv[1]);
    return 1;
  }
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) {
    std::fprintf(stderr, "svg2png: %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  s = CutTo(s, w, h);
  int rc = s && IMG_SavePNG(s, argv[2]) == 0 ? 0 : 1;
  SDL_FreeSurface(s);
  return rc;
}
