// The HTTP client's per-frame cost and a picture's way from loopback into a texture, against the
// development backend (started by its test fixture).
//
// BM_Poll/N: one Poll with N transfers in flight on endpoints that drip their answer slowly,
// polled back to back (mostly nothing has arrived). BM_PollEachFrame/N: the same, but one Poll
// per 1/60 s of other work, so each one handles what a frame's worth of dripping brought
// (manual time: the Poll alone). BM_PictureDownload: one 1024x1024 PNG fetched from loopback,
// checked and decoded into a texture (the backend makes the PNG anew for each request, which is
// most of the wall time; the CPU time is this process's). BM_DecodeImage: the decoding alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ImageDecode.h"
#include "support/DevBackend.h"

namespace {

test::DevBackend& Backend() { return test::DevBackend::Shared(); }

eng::HttpClient& Client() {
  eng::Log::SetLevel(eng::LogLevel::Error);
  eng::HttpOptions o;
  o.allowHttp = true;
  eng::HttpClient::Shared().Configure(o);
  return eng::HttpClient::Shared();
}

// Keeps `n` slow transfers in flight: each one that ends is started again.
class SlowTransfers {
 public:
  SlowTransfers(eng::HttpClient& client, int n) : client_(client) {
    Backend().SetFault("/content/video/slow", {{"fault", "drip"}, {"bytes_per_second", 50}});
    for (int i = 0; i < n; ++i) StartOne();
    // Connected and dripping before anything is measured.
    for (int i = 0; i < 50; ++i) {
      client_.AwaitActivity(10);
      client_.Poll();
    }
  }
  ~SlowTransfers() {
    for (uint64_t id : ids_) client_.Cancel(id);
    Backend().ClearFaults();
  }

 private:
  void StartOne() {
    eng::HttpRequest r;
    r.url = Backend().url() + "/content/video/slow";
    ids_.push_back(client_.Start(r, [this](eng::HttpResult&&) { StartOne(); }));
  }
  eng::HttpClient& client_;
  std::vector<uint64_t> ids_;
};

void BM_Poll(benchmark::State& state) {
  eng::HttpClient& client = Client();
  SlowTransfers slow(client, int(state.range(0)));
  for (auto _ : state) client.Poll();
  state.counters["in_flight"] = double(client.inFlight());
}
BENCHMARK(BM_Poll)->Arg(0)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_PollEachFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  eng::HttpClient& client = Client();
  SlowTransfers slow(client, int(state.range(0)));
  std::vector<double> us;
  for (auto _ : state) {
    // The rest of a frame keeps the core busy (a sleep would measure waking up instead).
    for (auto end = Clock::now() + std::chrono::microseconds(16667); Clock::now() < end;) {
    }
    auto start = Clock::now();
    client.Poll();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    us.push_back(seconds * 1e6);
  }
  // The mean hides that most frames cost little and a few much (the machine is shared).
  std::sort(us.begin(), us.end());
  state.counters["p50_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[us.size() * 99 / 100];
  state.counters["max_us"] = us.back();
}
BENCHMARK(BM_PollEachFrame)->Arg(16)->Arg(64)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

// The body of one picture answer, fetched once.
std::string PictureBytes(eng::HttpClient& client, const std::string& url) {
  eng::HttpRequest r;
  r.url = url;
  r.maxBytes = eng::kPictureBodyCap;
  std::string body;
  bool done = false;
  client.Start(r, [&](eng::HttpResult&& res) {
    body = std::move(res.body);
    done = true;
  });
  while (!done) {
    client.AwaitActivity(5);
    client.Poll();
  }
  return body;
}

void BM_DecodeImage(benchmark::State& state) {
  const std::string bytes = PictureBytes(Client(), Backend().url() + "/content/pic/1024x1024/bench.png");
  for (auto _ : state) {
    std::string error;
    auto texture = eng::DecodeImage(bytes, error);
    if (!texture) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(texture);
  }
  state.counters["png_bytes"] = double(bytes.size());
}
BENCHMARK(BM_DecodeImage)->Unit(benchmark::kMillisecond);

void BM_PictureDownload(benchmark::State& state) {
  eng::HttpClient& client = Client();
  const std::string url = Backend().url() + "/content/pic/1024x1024/bench.png";
  for (auto _ : state) {
    eng::ImageDownload picture(url);
    while (!picture.done()) {
      client.AwaitActivity(5);
      client.Poll();
    }
    if (!picture.texture()) state.SkipWithError(picture.error().c_str());
    benchmark::DoNotOptimize(picture.texture());
  }
}
BENCHMARK(BM_PictureDownload)->Unit(benchmark::kMillisecond);

}  // namespace
