// The cost of saving one change of the settings store, as a person's change
// is saved at once on the main thread: one key set, then Save. The file lies
// in the system's temporary folder (a disk, not memory, on the build machine).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder whose store holds `keys` settings.
fs::path FolderWithStore(int64_t keys) {
  eng::Log::SetLevel(eng::LogLevel::Warning);
  fs::path dir = fs::temp_directory_path() / ("tz_prefs_bench_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  eng::PrefsStore store(dir / "prefs.sqlite");
  for (int64_t k = 0; k < keys; ++k) store.SetString("key" + std::to_string(k), "value");
  store.Save();
  return dir;
}

// Arg: how many other settings the store holds.
void BM_SaveOneChange(benchmark::State& state) {
  fs::path dir = FolderWithStore(state.range(0));
  {
    eng::PrefsStore store(dir / "prefs.sqlite");
    int n = 0;
    for (auto _ : state) {
      store.SetInt("mk_musicTambroSetting", ++n & 1);
      benchmark::DoNotOptimize(store.Save());
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveOneChange)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

// Opening the store at start-up: check, read every row.
void BM_Open(benchmark::State& state) {
  fs::path dir = FolderWithStore(state.range(0));
  for (auto _ : state) {
    eng::PrefsStore store(dir / "prefs.sqlite");
    benchmark::DoNotOptimize(store.persistent());
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_Open)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
