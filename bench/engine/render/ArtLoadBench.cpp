// All of the game's art made ready: every sprite under Game/ loaded (sidecar
// read, SVG parsed) and rasterised at the density a screen of the given height
// draws it, from an empty cache. Arguments: screen height 720 and 1440 (16:9).
// BM_AllGameArtFromCache: the same with every raster read from the disk cache.
// The counter "MB" is the size of the whole generated resource tree.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> GameSprites() {
  std::vector<std::string> out;
  fs::path root = eng::Resources::Root();
  for (const auto& e : fs::recursive_directory_iterator(root / "Game"))
    if (e.is_regular_file() && e.path().extension() == ".svg") {
      fs::path rel = fs::relative(e.path(), root);
      rel.replace_extension();
      out.push_back(rel.generic_string());
    }
  return out;
}

double TreeMegabytes() {
  uintmax_t bytes = 0;
  for (const auto& e : fs::recursive_directory_iterator(eng::Resources::Root()))
    if (e.is_regular_file()) bytes += e.file_size();
  return double(bytes) / (1024.0 * 1024.0);
}

// Every sprite loaded from empty caches in memory and, with `rasterise`, made ready to draw.
void MakeAllReady(benchmark::State& state, const std::vector<std::string>& sprites, float worldPixels, bool rasterise) {
  state.PauseTiming();
  eng::Sprite::ClearCache();
  eng::Texture::ClearCache();
  state.ResumeTiming();
  for (const std::string& path : sprites) {
    eng::SpritePtr s = eng::Sprite::Load(path);
    if (s && s->texture() && rasterise) benchmark::DoNotOptimize(s->texture()->Get(worldPixels / s->pixelsPerUnit()));
  }
}

void BM_AllGameArtReady(benchmark::State& state) {
  int h = int(state.range(0)), w = h * 16 / 9;
  eng::Offscreen screen(w, h);
  eng::Screen::SetSize(w, h);
  std::vector<std::string> sprites = GameSprites();
  float worldPixels = float(h) / 2.0f;  // the camera is 2 world units high
  for (auto _ : state) MakeAllReady(state, sprites, worldPixels, state.range(1) != 0);
  state.counters["sprites"] = double(sprites.size());
  state.counters["MB"] = TreeMegabytes();
}

// The same on a second start: every raster read from a filled disk cache.
void BM_AllGameArtFromCache(benchmark::State& state) {
  int h = int(state.range(0)), w = h * 16 / 9;
  eng::Offscreen screen(w, h);
  eng::Screen::SetSize(w, h);
  std::vector<std::string> sprites = GameSprites();
  float worldPixels = float(h) / 2.0f;
  fs::path cache = fs::temp_directory_path() / ("tz_bench_all_rasters_" + std::to_string(::getpid()));
  eng::RasterCache::SetFolder(cache);
  for (const std::string& path : sprites)
    if (eng::SpritePtr s = eng::Sprite::Load(path)) s->texture()->Get(worldPixels / s->pixelsPerUnit());
  for (auto _ : state) MakeAllReady(state, sprites, worldPixels, true);
  eng::RasterCache::SetFolder({});
  fs::remove_all(cache);
}

BENCHMARK(BM_AllGameArtReady)
    ->Args({720, 0})
    ->Args({720, 1})
    ->Args({1440, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_AllGameArtFromCache)->Arg(720)->Arg(1440)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
