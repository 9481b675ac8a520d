// Time to art-ready for each room of the game: its first frame drawn, in a
// game just started and played headless (nothing drawn) to the moment the room
// is open and takes touches. Arguments: the room (0 the waiting room, 1 the
// treatment room with one patient) and the screen height (16:9).
//   BM_RoomArtCold: an empty disk cache, every picture the room shows is rasterised;
//   BM_RoomArtWarm: a second start, the rasters come from the disk cache.
//   BM_RoomFrame:   the frame once more, every raster in memory (the floor of both).
// Each iteration starts the game anew (not timed); only the frame is timed.
// The counter "rasters" is the number of rasters the frame made ready, "cacheMB"
// the size of the disk cache after it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "PlayedGame.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/ChoiseCharacter/C_MG_ChoiseCharacter.h"
#include "game/Game/C_MG_Game.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/UI/C_TouchController.h"

namespace {

namespace fs = std::filesystem;

// Nothing in memory from an earlier start (the disk cache stays).
struct EmptyCaches {
  EmptyCaches() {
    eng::Texture::ClearCache();
    eng::Sprite::ClearCache();
  }
};

// A new start, played to the moment `room` is open and takes touches (all of it shown).
struct Game : EmptyCaches, bench::PlayedGame {
  Game(int room, int height) : PlayedGame(height * 16 / 9, height, 1, [room] { return Open(room); }) {}
  static bool Open(int room) {
    C_GameMananger* m = C_GameMananger::_get;
    if (!m || !m->a_usedLevel || !C_TouchController::_get || !C_TouchController::_get->m_clik) return false;
    return room == 0 ? m->a_usedLevel == C_MG_ChoiseCharacter::_get : m->a_usedLevel == C_MG_Game::_get;
  }
};

uintmax_t FolderBytes(const fs::path& folder) {
  uintmax_t bytes = 0;
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(folder, ec))
    if (e.is_regular_file()) bytes += e.file_size();
  return bytes;
}

int RastersLogged(const std::function<void()>& work) {
  int n = 0;
  int sink = eng::Log::AddSink([&](eng::LogLevel, std::string_view text) { n += text.starts_with("rasterised "); });
  work();
  eng::Log::RemoveSink(sink);
  return n;
}

// The raster cache in a scratch folder while it lives, never the user's.
struct ScratchCache {
  ScratchCache() {
    fs::remove_all(folder);
    eng::RasterCache::SetFolder(folder);
  }
  ~ScratchCache() {
    eng::RasterCache::SetFolder({});
    fs::remove_all(folder);
  }
  fs::path folder = fs::temp_directory_path() / ("tz_bench_rasters_" + std::to_string(::getpid()));
};

void RoomArt(benchmark::State& state, bool warm) {
  int room = int(state.range(0)), height = int(state.range(1));
  ScratchCache cache;
  int rasters = 0;
  if (warm) {
    Game first(room, height);
    if (!first.reached) return state.SkipWithError("the room never opened");
    rasters = RastersLogged([] { eng::RenderPass::DrawFrame(); });
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (!warm) fs::remove_all(cache.folder);
    auto game = std::make_unique<Game>(room, height);
    if (!game->reached) {
      state.SkipWithError("the room never opened");
      break;
    }
    state.ResumeTiming();
    int made = RastersLogged([] { eng::RenderPass::DrawFrame(); });
    if (warm && made) state.SkipWithError("a warm start rasterised");
    if (!warm) rasters = made;
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["rasters"] = rasters;
  state.counters["cacheMB"] = double(FolderBytes(cache.folder)) / (1024.0 * 1024.0);
}

// The same frame drawn again with every raster in memory: the floor of the two above.
void BM_RoomFrame(benchmark::State& state) {
  Game game(int(state.range(0)), int(state.range(1)));
  if (!game.reached) return state.SkipWithError("the room never opened");
  eng::RenderPass::DrawFrame();
  for (auto _ : state) eng::RenderPass::DrawFrame();
}

void BM_RoomArtCold(benchmark::State& state) { RoomArt(state, false); }
void BM_RoomArtWarm(benchmark::State& state) { RoomArt(state, true); }

BENCHMARK(BM_RoomFrame)
    ->ArgNames({"room", "height"})
    ->ArgsProduct({{0, 1}, {720, 1440}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_RoomArtCold)
    ->ArgNames({"room", "height"})
    ->ArgsProduct({{0, 1}, {720, 1440}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_RoomArtWarm)
    ->ArgNames({"room", "height"})
    ->ArgsProduct({{0, 1}, {720, 1440}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
