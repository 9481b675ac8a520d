// The headless game's frame with the SDK's backend traffic, in one run: the
// built-in player treats patients, the frames are paced to real time (as a run
// with a backend is), and the frame's own time (input, updates, routines, the
// HTTP client's poll; nothing drawn) is taken
//   - with the backend client made and idle, in two windows around the one
//     below (so the game's own phases weigh the same on both sides), and
//   - while the development backend answers every request 2 s late and the
//     SDK reports as a playing device does, through NetRequest's operations:
//     the init request at the window's start, an ad event every 6 s (loaded,
//     shown, clicked, failed, show error in turn), an analytics record every
//     3 s (batched every 5.5 s), a session report every 13 s and a crash
//     warning every 30 s; the first argument scales these rates.
// Between the busy window and the second idle one the client's queue drains
// (not measured). Counters: p99_idle_ms, p99_busy_ms, added_ms (their
// difference), the medians, the worst frames, the frames over 2 ms in each
// window, and requests_per_minute (the backend's record of the busy window).
// The second argument is the number of frames of each idle window; the busy
// window has twice as many. The busy window's frames over 2 ms are listed on
// stderr, by their index in the window.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "FrameTimes.h"
#include "InTreatment.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/SdkSingletons.h"
#include "support/DevBackend.h"

namespace {

constexpr double kAnswerDelaySeconds = 2;
constexpr double kSlowFrameMs = 2;
constexpr int kDrainFrames = 60 * 60 * 10;  // bound of the drain between the windows

// The reports of a playing device, each at its own period of game time.
class SdkTraffic : public eng::Component {
 public:
  explicit SdkTraffic(double rateFactor) : factor_(rateFactor) {}
  bool on = false;

  void Update() override {
    if (!on) return;
    INetRequest& net = *NetRequest::_this();
    const double t = eng::Time::time();
    if (Due(t, 6, adEvents_)) AdEvent(net, adEvents_);
    if (Due(t, 3, records_)) net.AddEvents("treatment", "tool", "drill", float(records_));
    if (Due(t, 13, sessions_)) net.SendSessionTime(13 * sessions_);
    if (Due(t, 30, crashes_)) net.CrashWarn("SdkTraffic", "Update", "", "a warning of the bench");
  }
  void Start() {
    on = true;
    start_ = eng::Time::time();
    adEvents_ = records_ = sessions_ = crashes_ = 0;
    NetRequest::_this()->OrvexInit(nullptr, EAdUnitType::_SELECT, "0,1,3", true);
  }

 private:
  // Whether the `count`-th report of this period is due, counting it.
  bool Due(double t, double period, int& count) const {
    if (t - start_ < period / factor_ * count) return false;
    ++count;
    return true;
  }
  static void AdEvent(INetRequest& net, int n) {
    const auto network = EAdNetworkType::_ADMOB;
    const auto kind = EAdUnitType::_BANNER;
    switch (n % 5) {
      case 0:
        return net.SendEventLoaded(network, kind, 2, "");
      case 1:
        return net.SendEventShowing(network, kind, 2, 101, "");
      case 2:
        return net.SendEventClick(network, kind, 2, 101, "");
      case 3:
        return net.SendEventLoadFailed(network, kind, 2, "", 3);
      default:
        return net.SendEventShowingError(network, 2, "", kind, "no fill");
    }
  }

  double factor_;
  double start_ = 0;
  int adEvents_ = 0, records_ = 0, sessions_ = 0, crashes_ = 0;
};

bool Drained() { return NetRequest::mc_this->queueSize() == 0 && eng::HttpClient::Shared().inFlight() == 0; }

void BM_FrameWithSdkTraffic(benchmark::State& state) {
  const double rateFactor = double(state.range(0));
  const int idleFrames = int(state.range(1));
  test::DevBackend& backend = test::DevBackend::Shared();
  backend.ClearFaults();
  eng::HttpOptions options;
  options.allowHttp = true;
  eng::HttpClient::Shared().Configure(options);
  bench::InTreatment game;
  if (!game.reached) return state.SkipWithError("no treatment began");
  // The SDK goes before the game's engine, so that the next case makes its own on the next game.
  struct SdkReset {
    ~SdkReset() { SdkSingletons::ResetAll(); }
  } sdkReset;
  dbLocal::Create();
  DevInfo::Create("com.toothyzoo.bench", EStoreType::_GOOGLE_PLAY);
  DevInfo::_thisW()->OnCreate(1, "bench-client", "14", "42");
  eng::GameObject* host = eng::GameObject::Create("TambroCenter");
  eng::GameObject::DontDestroyOnLoad(host);
  const std::string url = backend.url();
  NetRequest::Create(host,
                     NetAccount{test::DevBackend::kAccount, test::DevBackend::kToken, false, EContentRating::_CHILDREN},
                     BackendAddresses{url, url, url, url, url, url + "/evXX"});
  NetRequest::_this()->SetEventsUID(nullptr, "bench");
  auto* traffic = host->AddComponent<SdkTraffic>(rateFactor);
  std::vector<double> idle, busy, draining;
  size_t requests = 0;
  for (auto _ : state) {
    bench::PacedFrames(game.engine, idleFrames, idle);
    backend.ClearRequests();
    backend.SetFault("*", {{"fault", "delay"}, {"seconds", kAnswerDelaySeconds}});
    traffic->Start();
    bench::PacedFrames(game.engine, 2 * idleFrames, busy);
    traffic->on = false;
    requests = backend.Requests().size();
    backend.ClearFaults();
    for (int i = 0; i < kDrainFrames && !Drained(); ++i) bench::PacedFrames(game.engine, 1, draining);
    if (!Drained()) return state.SkipWithError("the queue did not drain");
    bench::PacedFrames(game.engine, idleFrames, idle);
  }
  bench::IdleAndBusyCounters(state, idle, busy);
  for (size_t i = 0; i < busy.size(); ++i)
    if (busy[i] > kSlowFrameMs) std::fprintf(stderr, "busy frame %zu of %zu: %.2f ms\n", i, busy.size(), busy[i]);
  state.counters["max_idle_ms"] = bench::Percentile(idle, 1);
  state.counters["max_busy_ms"] = bench::Percentile(busy, 1);
  state.counters["over_2ms_idle"] = double(bench::FramesOver(idle, kSlowFrameMs));
  state.counters["over_2ms_busy"] = double(bench::FramesOver(busy, kSlowFrameMs));
  state.counters["requests_per_minute"] = double(requests) / (double(busy.size()) * bench::kDt / 60.0);
}

// A playing device's rates, and ten times them; a minute of busy frames.
BENCHMARK(BM_FrameWithSdkTraffic)
    ->Args({1, 1800})
    ->Args({10, 1800})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
