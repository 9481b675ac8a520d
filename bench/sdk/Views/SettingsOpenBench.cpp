// The CPU cost of opening the settings: from the tap on the gate's right answer
// to the first drawn frame of the settings screen with its main tab. Frames are
// stepped at the fixed 1/60 s as fast as they run, so the gate's and the
// fader's animation times are left out and only the work of those frames
// counts. Counters: the frames stepped, and the cost of one of them on average.
// BM_SettingsAppearFrame times only the heaviest of those frames: the one at
// black in which the screen is shown and laid out.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "sdk/SdkSingletons.h"
#include "sdk/UMTD.h"
#include "sdk/Views/Screens/ParentControlButton.h"
#include "sdk/Views/Screens/Settings/ViewSettings.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/SdkFader.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace {
constexpr float kFrame = 1.0f / 60;

struct Rig {
  Rig(int w, int h) : screen(w, h) {
    SdkSingletons::ResetAll();
    eng::Screen::SetSize(w, h);
    eng::Input::Attach(engine);
    eng::GameObject::Create("UMTD")->AddComponent<UMTD>();
    TambroViews::Create({});
    engine.Step(kFrame);
    engine.Step(kFrame);
    layer = TambroViews::_this()->mc_viewsFullScreens;
  }
  ~Rig() {
    SdkSingletons::ResetAll();
    eng::Input::Reset();
  }
  void Tap(const AButton& b) {
    eng::Vec3 at = b.transform().TransformPoint(b.mh_boxCollider->localCenter());
    eng::Vec3 px = TambroViews::_this()->_camera()->WorldToScreenPoint(at);
    for (auto type : {eng::PointerEvent::Down, eng::PointerEvent::Up}) {
      eng::Input::pointers().Push(type, 1, {px.x, px.y});
      engine.Step(kFrame);
    }
  }
  const AButton& RightAnswer() const {
    ViewParentControl* gate = layer->mc_viewParentControl;
    for (ParentControlButton* b : gate->ml_butParentControl)
      if (b->_number() == gate->_rndAnswer()) return *b;
    return *gate->ml_butParentControl[0];
  }
  // Steps until `done`; the frames it took.
  template <class F>
  int StepUntil(F done) {
    int frames = 0;
    while (!done() && frames < 2000) engine.Step(kFrame), ++frames;
    return frames;
  }

  eng::Engine engine;
  eng::Offscreen screen;
  ViewsFullScreens* layer = nullptr;
};

void BM_GateTapToSettingsDrawn(benchmark::State& state) {
  Rig rig(int(state.range(0)), int(state.range(1)));
  ViewSettings* settings = rig.layer->mc_viewSettings;
  ViewParentControl* gate = rig.layer->mc_viewParentControl;
  SdkFader* fader = TambroViews::_this()->mc_fader;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    settings->Show([](bool) {}, [] {});
    rig.StepUntil([gate] { return !gate->isAnimating(); });
    state.ResumeTiming();
    rig.Tap(rig.RightAnswer());
    frames = 2 + rig.StepUntil([settings, fader] { return settings->mi_subViewSettingActive && !fader->fading(); });
    eng::RenderPass::DrawFrame();
    SDL_RenderFlush(eng::Graphics::renderer());
    state.PauseTiming();
    rig.Tap(*settings->mc_butPlay);
    rig.StepUntil([settings] { return !settings->isOpen(); });
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["per_frame"] = benchmark::Counter(double(frames) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GateTapToSettingsDrawn)->Args({1280, 720})->Args({720, 1280})->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SettingsAppearFrame(benchmark::State& state) {
  Rig rig(int(state.range(0)), int(state.range(1)));
  ViewSettings* settings = rig.layer->mc_viewSettings;
  ViewParentControl* gate = rig.layer->mc_viewParentControl;
  for (auto _ : state) {
    settings->Show([](bool) {}, [] {});
    rig.StepUntil([gate] { return !gate->isAnimating(); });
    rig.Tap(rig.RightAnswer());
    double seconds = 0;
    while (!settings->gameObject().activeSelf()) {
      auto start = std::chrono::steady_clock::now();
      rig.engine.Step(kFrame);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetIterationTime(seconds);
    rig.StepUntil([settings] { return settings->mi_subViewSettingActive != nullptr; });
    rig.Tap(*settings->mc_butPlay);
    rig.StepUntil([settings] { return !settings->isOpen(); });
  }
}
BENCHMARK(BM_SettingsAppearFrame)->Args({1280, 720})->Args({720, 1280})->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
