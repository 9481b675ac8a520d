// Rasterises an SVG the way the game does (SDL_image), for looking at art.
//   svg2png IN.svg OUT.png [WIDTH HEIGHT]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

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
  int rc = IMG_SavePNG(s, argv[2]) == 0 ? 0 : 1;
  SDL_FreeSurface(s);
  return rc;
}
