// The SDK views' costs that land in one frame: the root's Init with its first
// layout, a language change with every view reading its texts again, and the
// text layout of the whole table in its widest language. Goal: each under one
// frame at 60 Hz (16.7 ms).

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "ViewsRig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Text.h"
#include "sdk/SdkSingletons.h"
#include "sdk/UMTD.h"
#include "sdk/Views/LocaleTable.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/TambroViews.h"

namespace {

using Rig = ViewsRig;

void BM_InitAndFirstLayout(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    SdkSingletons::ResetAll();
    eng::Screen::SetSize(1280, 720);
    auto engine = std::make_unique<eng::Engine>();
    eng::GameObject::Create("UMTD")->AddComponent<UMTD>();
    TambroViews::Create({});
    state.ResumeTiming();
    engine->Step(1.0f / 60);
    engine->Step(1.0f / 60);
    state.PauseTiming();
    SdkSingletons::ResetAll();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InitAndFirstLayout)->Unit(benchmark::kMillisecond);

void BM_LanguageChange(benchmark::State& state) {
  Rig rig;
  int32_t languages[] = {10, 30};
  int i = 0;
  for (auto _ : state) {
    Locales::_this()->SetLanguageActive(languages[i++ % 2]);
    TambroViews::_this()->SetLanguage();
  }
}
BENCHMARK(BM_LanguageChange)->Unit(benchmark::kMillisecond);

// Every text of the table measured as the views measure it (whole and by words, at the screens' font
// sizes), in the language with the most text.
void BM_LayoutWholeTableWidestLanguage(benchmark::State& state) {
  Rig rig;
  LocaleTable table(eng::Resources::LoadText(Locales::kTablePath, ".txt").value_or(""));
  std::map<std::string, std::string> widest;
  size_t most = 0;
  int32_t language = -1;
  for (int32_t id : table.languages()) {
    auto texts = table.Texts(table.Column(id), table.Column(Locales::kEnglish));
    size_t bytes = 0;
    for (const auto& [k, v] : texts) bytes += v.size();
    if (bytes > most) most = bytes, widest = texts, language = id;
  }
  eng::GameObject* go = eng::GameObject::Create("text");
  auto* text = go->AddComponent<eng::Text>();
  text->characterSize = 0.01f;
  for (auto _ : state) {
    float sum = 0;
    for (const auto& [k, v] : widest) {
      text->text = v;
      for (int size : {37, 40, 55, 74, 80, 110}) {
        text->fontSize = size;
        sum += TambroViews::WidthOf(*text) + TambroViews::WidthOfLongestWord(*text);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["texts"] = double(widest.size());
  state.counters["language"] = double(language);
}
BENCHMARK(BM_LayoutWholeTableWidestLanguage)->Unit(benchmark::kMillisecond);

}  // namespace
