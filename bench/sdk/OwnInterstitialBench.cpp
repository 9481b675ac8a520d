// From the game's interstitial request to its closed callback with a ready own
// interstitial: the facade, the interstitial scheduler over one own-network
// rule, the real loader downloading its icon (128x128) and picture (1280x720)
// from the development backend, the real views at 1280x720 drawn each frame
// in memory, and the child's tap on the close button in the first frame it
// takes taps.
//
// Headless, the fixed step of 1/60 s, frames as fast as they run. Between
// repetitions the frames wait for the transfers in flight until the next ad is
// ready; the measured frames never wait. Printed per repetition and as the
// median: frames and process CPU time of request -> on screen, the countdown
// (the rule asks 15 s, the view bounds it at 5 s) and tap -> closed.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "sdk/Ads/Rules/RuleCross.h"
#include "sdk/Ads/Scenario/ScenarioInterstitial.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Ads/Units/Own/LoaderAdUnit.h"
#include "sdk/Ads/Units/Own/OwnNetwork.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroConfig.h"
#include "sdk/UMTD.h"
#include "sdk/Views/Screens/AdUnits/ViewInterstitial.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewsFullScreens.h"
#include "sdk/VivuriDev.h"
#include "support/DevBackend.h"

// Beside this file.
#include "BenchClient.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kRepetitions = 9;
constexpr int kRuleShowTime = 15;    // more than the view's bound
constexpr int kGuardFrames = 60000;  // a phase that never ends is reported, not waited for

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Phase {
  int frames = 0;
  double cpuMs = 0;
};

struct Showing {
  Phase onScreen, countdown, closed;
  bool complete = false;
  Phase Total() const {
    return {onScreen.frames + countdown.frames + closed.frames, onScreen.cpuMs + countdown.cpuMs + closed.cpuMs};
  }
};

std::shared_ptr<ARule> OwnRule() {
  auto rule = std::make_shared<RuleCross>();
  rule->me_adNetworkType = EAdNetworkType::_CROSS_PROMOTION;
  rule->m_showTime = kRuleShowTime;
  rule->m_countShowingLimit = -1;
  rule->m_ruleCrossData.m_tambroAdId = "bench-own";
  rule->m_ruleCrossData.m_urlIcon = "/128x128/bench_icon.png";
  rule->m_ruleCrossData.m_urlScreen = "/1280x720/bench_screen.png";
  rule->m_ruleCrossData.m_urlClick = "/bench";
  rule->m_ruleCrossData.m_title = "Toothy Friends";
  rule->m_ruleCrossData.m_description = "Brush the teeth of twenty animals";
  return rule;
}

class Rig {
 public:
  Rig() : screen_(1280, 720) {
    SdkSingletons::ResetAll();
    eng::Screen::SetSize(1280, 720);
    eng::Input::Attach(engine_);
    eng::GameObject::Create("UMTD")->AddComponent<UMTD>();
    TambroConfig config;
    config.facade.m_isKidsMode = false;
    config.facade.m_interstitialIsUse = true;
    config.facade.m_isCrossPromotion = true;
    config.facade.m_interstitialPeriodShow = 1;  // the gap after a showing, shorter than a repetition
    TambroConfig::Use(config);
    const std::string url = test::DevBackend::Shared().url();
    bench::CreateBenchClient(eng::GameObject::Create("NetHost"), url);  // after the configuration's client options
    facade_ = eng::GameObject::Create("TambroCenter")->AddComponent<VivuriDev>();
    facade_->Init();
    TambroViews::Create({});
    Step();
    Step();
    ThreadTimer::Create();
    OwnNetwork::Install();
    LoaderAdUnit::SetUrlDomins(url + "/content/pic", "");
    ScenarioInterstitial::Create();
    view_ = TambroViews::_this()->mc_viewsFullScreens->mc_viewInterstitial;
  }
  ~Rig() {
    SdkSingletons::ResetAll();
    eng::Input::Reset();
  }

  // The own network's rule goes after one showing: installed afresh, as the rules store installs a
  // new scenario, and its creative downloaded.
  bool Ready() {
    ScenarioInterstitial::mc_this->SetScenario({OwnRule()});
    ScenarioInterstitial::mc_this->RunLoadNextAdUnit();
    for (int i = 0; i < kGuardFrames; ++i) {
      if (facade_->IsInterstitialReady() == EAdUnitStatus::_READY) return true;
      if (eng::HttpClient::Shared().inFlight()) eng::HttpClient::Shared().AwaitActivity(10);
      Step();
    }
    return false;
  }

  Showing Show() {
    Showing s;
    bool closed = false;
    EAdUnitStatus::E answer = EAdUnitStatus::_NULL;
    facade_->InterstitialShow([](bool) {}, [&](EAdUnitStatus::E status) { closed = true, answer = status; });
    s.onScreen = StepUntil([this] { return view_->gameObject().activeSelf(); });
    s.countdown = StepUntil([this] { return Tappable(); });
    // The tap: down in one frame, up in the next, as a finger lifts.
    const eng::Vec2 at = CloseButtonPixel();
    const double cpu = CpuMs();
    eng::Input::pointers().Push(eng::PointerEvent::Down, 1, at);
    Step();
    eng::Input::pointers().Push(eng::PointerEvent::Up, 1, at);
    s.closed = {1 + StepUntil([&closed] { return closed; }).frames, CpuMs() - cpu};
    s.complete =
        answer == EAdUnitStatus::_SHOWED && s.onScreen.frames < kGuardFrames && s.countdown.frames < kGuardFrames;
    return s;
  }

 private:
  // One frame as the game runs it: the step, then the draw.
  void Step() {
    engine_.Step(kDt);
    eng::RenderPass::DrawFrame();
    SDL_RenderFlush(eng::Graphics::renderer());
  }
  template <class F>
  Phase StepUntil(F done) {
    Phase p;
    const double cpu = CpuMs();
    while (!done() && p.frames < kGuardFrames) Step(), ++p.frames;
    p.cpuMs = CpuMs() - cpu;
    return p;
  }
  bool Tappable() const {
    const eng::BoxCollider2D* box = view_->mh_butQuit->mh_boxCollider;
    return view_->gameObject().activeSelf() && !view_->isCountingDown() && box->enabled;
  }
  eng::Vec2 CloseButtonPixel() const {
    const eng::BoxCollider2D* box = view_->mh_butQuit->mh_boxCollider;
    eng::Vec3 at = box->transform().TransformPoint(box->localCenter());
    eng::Vec3 px = TambroViews::_this()->_camera()->WorldToScreenPoint(at);
    return {px.x, px.y};
  }

  eng::Engine engine_;
  eng::Offscreen screen_;
  VivuriDev* facade_ = nullptr;
  ViewInterstitial* view_ = nullptr;
};

std::string Machine() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line, model = "unknown CPU";
  while (std::getline(cpuinfo, line))
    if (line.rfind("model name", 0) == 0) {
      model = line.substr(line.find(':') + 2);
      break;
    }
  return model + ", " + std::to_string(std::thread::hardware_concurrency()) + " hardware threads";
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The median of each phase's frames and CPU time, each taken on its own.
Showing Medians(const std::vector<Showing>& all) {
  auto median = [&all](Phase Showing::*phase) {
    std::vector<double> frames, cpu;
    for (const Showing& s : all) frames.push_back((s.*phase).frames), cpu.push_back((s.*phase).cpuMs);
    return Phase{int(Median(frames)), Median(cpu)};
  };
  return {median(&Showing::onScreen), median(&Showing::countdown), median(&Showing::closed), true};
}

void Print(const std::string& label, const Showing& s, Phase total) {
  std::printf("%-8s", label.c_str());
  for (const Phase& p : {s.onScreen, s.countdown, s.closed, total}) std::printf("   %6d %9.2f", p.frames, p.cpuMs);
  std::printf("\n");
}

}  // namespace

int main() {
  std::printf("machine: %s; build: %s; %d repetitions\n", Machine().c_str(), TZ_BUILD_TYPE, kRepetitions);
  std::printf("%-8s   %6s %9s   %6s %9s   %6s %9s   %6s %9s\n", "", "onscr", "cpu ms", "count", "cpu ms", "close",
              "cpu ms", "total", "cpu ms");
  Rig rig;
  std::vector<Showing> all;
  std::vector<double> totalFrames, totalCpu;
  for (int r = 1; r <= kRepetitions; ++r) {
    if (!rig.Ready()) {
      std::fprintf(stderr, "repetition %d: the own interstitial never became ready\n", r);
      return 1;
    }
    const Showing s = rig.Show();
    if (!s.complete) {
      std::fprintf(stderr, "repetition %d: the showing was not answered as shown\n", r);
      return 1;
    }
    all.push_back(s);
    totalFrames.push_back(s.Total().frames);
    totalCpu.push_back(s.Total().cpuMs);
    Print("rep " + std::to_string(r), s, s.Total());
  }
  Print("median", Medians(all), {int(Median(totalFrames)), Median(totalCpu)});
  return 0;
}
