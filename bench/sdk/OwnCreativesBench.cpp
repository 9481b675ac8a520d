// Memory of the own network's creatives: 100 interstitial loaders each
// download an icon (128x128) and a picture (1280x720) of their own from the
// development backend, one load after the other as a scheduler loads them,
// and all are kept; then all are destroyed. Three rounds, so that memory kept
// across rounds shows.
//
// Headless, the fixed step of 1/60 s; each frame waits for the transfers in
// flight, so the backend's answers take no game time. Printed per round: heap
// bytes in use (glibc's count) and resident memory before, with the 100 loaded,
// and after they are destroyed (after malloc_trim), the pixel bytes the
// textures hold, and the frames the downloads took.

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "sdk/Ads/Units/Own/LoaderAdUnit.h"
#include "sdk/Ads/Units/Own/OwnNetwork.h"
#include "sdk/Ads/Units/OwnLoaders.h"
#include "sdk/Net/NetRequest.h"
#include "support/DevBackend.h"

// Beside this file.
#include "BenchClient.h"
#include "Resident.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kCreatives = 100;
constexpr int kRounds = 3;

using bench::ResidentKiB;

// Heap in use, the large blocks glibc maps on their own included.
long HeapKiB() {
  struct mallinfo2 m = mallinfo2();
  return long((m.uordblks + m.hblkhd) / 1024);
}

// Counts the outcomes of its loader.
class Outcome : public IOnClientAdUnit {
 public:
  void OnLoaded() override { ++loaded; }
  void OnFailedToLoad(int32_t, const std::string&) override { ++failed; }
  void OnShowing() override {}
  void OnClicked() override {}
  void OnClosed() override {}
  void OnDestroy() override {}
  void OnRewarded() override {}
  int loaded = 0, failed = 0;
};

class Run {
 public:
  Run() : backend_(test::DevBackend::Shared()) {
    std::string url = backend_.url();
    bench::CreateBenchClient(eng::GameObject::Create("NetHost"), url);
    OwnNetwork::Install();
    LoaderAdUnit::SetUrlDomins(url + "/content/pic", "");
  }

  void Round(int round) {
    Settle();
    long heap0 = HeapKiB(), rss0 = ResidentKiB();
    std::vector<Outcome> outcomes(kCreatives);
    std::vector<std::unique_ptr<IClientAdUnit>> loaders;
    int frames = 0;
    for (int i = 0; i < kCreatives; ++i) {
      RuleCrossData creative;
      std::string name = "r" + std::to_string(round) + "c" + std::to_string(i);
      creative.m_tambroAdId = name;
      creative.m_urlIcon = "/128x128/" + name + "_icon.png";
      creative.m_urlScreen = "/1280x720/" + name + ".png";
      Outcome& outcome = outcomes[size_t(i)];
      loaders.push_back(OwnLoaders::Create(EAdUnitType::_INTERSTITIAL, &outcome));
      loaders.back()->Load(EAdNetworkType::_CROSS_PROMOTION, creative, i);
      for (int guard = 0; outcome.loaded + outcome.failed == 0 && guard < 100000; ++guard, ++frames) Frame();
    }
    int loaded = 0;
    long pixels = 0;
    for (size_t i = 0; i < loaders.size(); ++i) {
      loaded += outcomes[i].loaded;
      auto* loader = dynamic_cast<LoaderAdUnit*>(loaders[i].get());
      for (const auto& t : {loader->GetIcon(), loader->GetScreen()})
        if (t) pixels += long(t->width() * t->height() * 4);
    }
    long heap1 = HeapKiB(), rss1 = ResidentKiB();
    loaders.clear();
    Settle();
    malloc_trim(0);
    long heap2 = HeapKiB(), rss2 = ResidentKiB();
    std::printf(
        "round %d: %d/%d loaded in %d frames; textures hold %ld KiB of pixels\n"
        "  heap KiB   before %ld, loaded %ld (+%ld), destroyed %ld (%+ld against before)\n"
        "  RSS KiB    before %ld, loaded %ld (+%ld), destroyed %ld (%+ld against before)\n",
        round, loaded, kCreatives, frames, pixels / 1024, heap0, heap1, heap1 - heap0, heap2, heap2 - heap0, rss0, rss1,
        rss1 - rss0, rss2, rss2 - rss0);
  }

 private:
  void Frame() {
    if (eng::HttpClient::Shared().inFlight()) eng::HttpClient::Shared().AwaitActivity(10);
    engine_.Step(kDt);
  }
  void Settle() {
    for (int i = 0; i < 10; ++i) Frame();
  }

  test::DevBackend& backend_;
  eng::Engine engine_;
};

}  // namespace

int main() {
  Run run;
  for (int round = 1; round <= kRounds; ++round) run.Round(round);
  return 0;
}
