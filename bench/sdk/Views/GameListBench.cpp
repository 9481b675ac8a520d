// The game list's layout with 20 games: its first showing (the items made from
// the rules, then laid out and given their texts) and a turn of the screen
// (every item laid out again). Goal: each well under one frame at 60 Hz (16.7 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ViewsRig.h"
#include "sdk/Ads/Rules/RuleGameTop.h"
#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Views/Screens/GameTop/ViewGameList.h"
#include "sdk/Views/Screens/GameTop/ViewGameTop.h"
#include "sdk/Views/TambroViews.h"

namespace {

constexpr int kGames = 20;

class Rules : public IScenarioGameTop {
 public:
  Rules() {
    for (int i = 0; i < kGames; ++i) {
      auto rule = std::make_shared<RuleGameTop>();
      std::string n = std::to_string(i);
      rule->m_ruleCrossData.SetDataFromGameTop("g" + n, "/click/" + n, "", "A game with a longer title number " + n, "",
                                               i % 3 == 0, i % 4 == 0);
      rules_.push_back(rule);
    }
  }
  void SetScenario(RuleList) override {}
  void RunLoadNextAdUnit() override {}
  using IScenarioGameTop::Show;
  void Show(DL_OnBeforeShowing, DL_OnDone) override {}
  void Hide() override {}
  void SetGravity(EGravity::E) override {}
  const RuleList& GetARules() const override { return rules_; }

 private:
  RuleList rules_;
};

// The views with the scheduler's 20 rules for the list to read.
struct Rig {
  Rig() {
    Schedulers::mc_gameTop = &rules;
    list = TambroViews::_this()->mc_viewGameTop->mc_viewGameList;
  }
  ~Rig() { Schedulers::mc_gameTop = nullptr; }
  Rules rules;
  ViewsRig views;
  ViewGameList* list = nullptr;
};

void BM_GameListFirstShowing(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto rig = std::make_unique<Rig>();
    state.ResumeTiming();
    rig->list->InitLocal();
    state.PauseTiming();
    if (rig->list->ml_items.size() != kGames) state.SkipWithError("the list did not make its items");
    rig.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GameListFirstShowing)->Unit(benchmark::kMillisecond);

void BM_GameListTurn(benchmark::State& state) {
  Rig rig;
  rig.list->InitLocal();
  bool portrait = false;
  for (auto _ : state) {
    portrait = !portrait;
    portrait ? rig.list->SetPortrait() : rig.list->SetLandscape();
  }
}
BENCHMARK(BM_GameListTurn)->Unit(benchmark::kMillisecond);

}  // namespace
