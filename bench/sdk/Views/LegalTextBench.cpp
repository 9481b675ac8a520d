// The legal screen with a 10,000-character document at 1080 x 1920 (about 9,600
// pixels of text): wrapping it into lines, and a frame while it scrolls (the
// scroll's step, then the frame drawn in software, a screenful of line textures
// made as lines come into view). For comparison, the first drawing of the same
// text as one block, one texture of the document's whole height.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Text.h"
#include "sdk/SdkSingletons.h"
#include "sdk/UMTD.h"
#include "sdk/Views/Screens/ViewLegal.h"
#include "sdk/Views/Screens/ViewLegalBody.h"
#include "sdk/Views/Scroll.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr float kFrame = 1.0f / 60;

std::string Document() {
  std::string text;
  for (int paragraph = 0; text.size() < 10000; ++paragraph)
    text += "Section " + std::to_string(paragraph) +
            ". The game keeps a small settings file in the app's own storage on the device, and sends the "
            "screen size, the language and the device's make and model with its requests.\n\n";
  return text.substr(0, 10000);
}

struct Rig {
  Rig() : screen(kWidth, kHeight) {
    SdkSingletons::ResetAll();
    eng::Screen::SetSize(kWidth, kHeight);
    engine = std::make_unique<eng::Engine>();
    eng::GameObject::Create("UMTD")->AddComponent<UMTD>();
    TambroViews::Create({});
    Steps(3);
    legal = TambroViews::_this()->mc_viewsFullScreens->mc_viewLegal;
    ViewLegal::_this()->Show(EButton::_PRIVACY_POLICY, nullptr, nullptr);
    Steps(120);  // behind the fader and back
  }
  ~Rig() {
    SdkSingletons::ResetAll();
    engine.reset();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine->Step(kFrame);
  }
  float BodyWidth() const { return 0.84f * TambroViews::_this()->_screenFullSize().x; }
  eng::Offscreen screen;
  std::unique_ptr<eng::Engine> engine;
  ViewLegal* legal = nullptr;
};

void BM_LegalLayout10k(benchmark::State& state) {
  Rig rig;
  std::string text = Document();
  for (auto _ : state) rig.legal->mh_textBody->SetText(text, 42, rig.BodyWidth());
  state.counters["lines"] = double(rig.legal->mh_textBody->lines().size());
  state.counters["pixels_high"] = rig.legal->mh_textBody->height() * kHeight / 2;
}
BENCHMARK(BM_LegalLayout10k)->Unit(benchmark::kMillisecond);

// Scrolled by 0.05 units a frame (about 48 pixels, more than a line), back and forth over the whole text.
void BM_LegalScrollFrame(benchmark::State& state) {
  Rig rig;
  ViewLegalBody& body = *rig.legal->mh_textBody;
  body.SetText(Document(), 42, rig.BodyWidth());
  eng::Transform& content = *rig.legal->mc_scroll->mh_transParentPoint;
  float y = 0, step = 0.05f, end = body.height();
  for (auto _ : state) {
    y += step;
    if (y > end || y < 0) step = -step;
    content.setLocalPosition({0, y, 0});
    rig.engine->Step(kFrame);
    eng::RenderPass::DrawFrame();
  }
  state.counters["line_texts"] = double(body.lineTexts());
}
BENCHMARK(BM_LegalScrollFrame)->Unit(benchmark::kMillisecond);

// The same frame with the text still: what the frame costs without scrolling.
void BM_LegalStillFrame(benchmark::State& state) {
  Rig rig;
  rig.legal->mh_textBody->SetText(Document(), 42, rig.BodyWidth());
  for (auto _ : state) {
    rig.engine->Step(kFrame);
    eng::RenderPass::DrawFrame();
  }
}
BENCHMARK(BM_LegalStillFrame)->Unit(benchmark::kMillisecond);

void BM_OneBlockFirstDraw(benchmark::State& state) {
  Rig rig;
  rig.legal->gameObject().SetActive(false);
  eng::GameObject* go = eng::GameObject::Create("Block", &TambroViews::_this()->gameObject());
  go->transform().setLocalPosition({0, 1, 9});  // where the legal screen's text stands
  auto* block = go->AddComponent<eng::Text>();
  block->color = {0, 0, 0, 1};
  block->characterSize = 0.01f;
  block->fontSize = 42;
  block->anchor = eng::TextAnchor::UpperCenter;
  block->wrapWidth = rig.BodyWidth();
  std::string text = Document();
  int n = 0;
  for (auto _ : state) {
    block->text = text + std::to_string(n++);  // a new text each time: drawn anew
    eng::RenderPass::DrawFrame();
  }
  state.counters["pixels_high"] = block->height() * kHeight / 2;
}
BENCHMARK(BM_OneBlockFirstDraw)->Unit(benchmark::kMillisecond);

}  // namespace
