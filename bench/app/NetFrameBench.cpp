// The headless game's frame with slow transfers in flight, in one run: the
// built-in player treats patients, the frames are paced to real time (as a run
// with a backend is), and the 99th percentile of the frame's own time (input,
// updates, routines and the HTTP client's poll; nothing drawn) is taken
//   - without transfers, in two windows around the one below (so the game's
//     own phases weigh the same on both sides), and
//   - with 32 transfers in flight, each a video the development backend drips
//     at a few hundred bytes a tenth of a second.
// Counters: p99_idle_ms, p99_busy_ms, added_ms (their difference), and the
// medians. The argument is the number of frames of each idle window; the busy
// window has twice as many.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FrameTimes.h"
#include "InTreatment.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"
#include "support/DevBackend.h"

namespace {

constexpr int kTransfers = 32;
constexpr double kDripBytesPerSecond = 2000;  // a 256 KiB video lasts two minutes
constexpr const char* kSlowPath = "/content/video/slow";
constexpr int kSettleFrames = 60;  // connections made and answers begun before the busy window

void BM_FrameWithSlowTransfers(benchmark::State& state) {
  const int idleFrames = int(state.range(0));
  test::DevBackend& backend = test::DevBackend::Shared();
  backend.SetFault(kSlowPath, {{"fault", "drip"}, {"bytes_per_second", kDripBytesPerSecond}});
  eng::HttpOptions options;
  options.allowHttp = true;
  eng::HttpClient::Shared().Configure(options);
  bench::InTreatment game;
  if (!game.reached) return state.SkipWithError("no treatment began");
  std::vector<double> idle, busy;
  for (auto _ : state) {
    bench::PacedFrames(game.engine, idleFrames, idle);
    std::vector<std::unique_ptr<eng::HttpTransfer>> transfers;
    for (int i = 0; i < kTransfers; ++i) {
      eng::HttpRequest request;
      request.url = backend.url() + kSlowPath;
      request.maxBytes = eng::kVideoBodyCap;
      transfers.push_back(std::make_unique<eng::HttpTransfer>(std::move(request)));
    }
    std::vector<double> settling;
    bench::PacedFrames(game.engine, kSettleFrames, settling);
    bench::PacedFrames(game.engine, 2 * idleFrames, busy);
    size_t inFlight = eng::HttpClient::Shared().inFlight();
    transfers.clear();  // cancels them
    if (inFlight != size_t(kTransfers)) return state.SkipWithError("a transfer ended inside the busy window");
    bench::PacedFrames(game.engine, idleFrames, idle);
  }
  backend.ClearFaults();
  bench::IdleAndBusyCounters(state, idle, busy);
}

BENCHMARK(BM_FrameWithSlowTransfers)->Arg(900)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
