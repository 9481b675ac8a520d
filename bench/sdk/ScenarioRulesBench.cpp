// Reading a large scenario answer and building its rules: 4 queues (banner,
// interstitial, reward, game top) of 1,000 rules with 10 creatives each.
// "cross": every rule of the first three queues is cross-promotion, so each
// makes 10 rules (30,000 plus 1,000 game-top entries); "outside": every rule
// names an outside network (3,000 rules plus 1,000 entries), the creatives are
// read and not used. Counters: rules built, answer size, and the heap bytes
// the built rules hold, per rule (the C library's count of bytes in use,
// after the build less before it).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/Net/Records/TOrvex_Scenario.h"
#include "sdk/TambroConfig.h"
#include "sdk/VivuriDev.h"

namespace {
// Heap bytes in use, as the C library counts them (the main arena and mmapped blocks).
int64_t HeapInUse() {
  struct mallinfo2 m = mallinfo2();
  return int64_t(m.uordblks + m.hblkhd);
}
}  // namespace

namespace {

constexpr int kQueues = 4, kRules = 1000, kBlocks = 10;

void Facade() {
  static std::unique_ptr<eng::Engine> engine;
  if (engine) return;
  eng::Log::SetLevel(eng::LogLevel::Off);
  engine = std::make_unique<eng::Engine>();
  TambroConfig config;
  VivuriDevSettings& s = config.facade;
  s.m_isCrossPromotion = s.m_isAdmob = s.m_isFacebook = s.m_isAppLovin = s.m_isGameOffers = true;
  s.m_bannerIsUse = s.m_interstitialIsUse = s.m_rewardIsUse = s.m_gameTopIsUse = true;
  TambroConfig::Use(config);
  eng::GameObject::Create("TambroCenter")->AddComponent<VivuriDev>()->Init();
}

std::string Answer(bool cross) {
  std::string blocks;
  for (int b = 0; b < kBlocks; ++b)
    blocks += std::string(b ? "," : "") + R"({"Y":"creative-)" + std::to_string(b) +
              R"(","C":"click/path","S":"screen/picture.png","I":"icon/picture.png","V":"","T":"A title",)" +
              R"("D":"A description of the game"})";
  std::string text = R"({"Q":[)";
  for (int q = 0; q < kQueues; ++q) {
    text += std::string(q ? "," : "") + R"({"A":)" + std::to_string(q) + R"(,"R":[)";
    for (int r = 0; r < kRules; ++r) {
      int network = cross ? 0 : 3 + r % 2 * 4;  // AdMob and AppLovin
      text += std::string(r ? "," : "") + R"({"U":)" + std::to_string(r) + R"(,"A":)" + std::to_string(network) +
              R"(,"L":-1,"V":0,"S":30,"P":2,"Y":"gt","C":"c","I":"i","T":"t","D":"d","iP":0,"iB":1,"B":[)" + blocks +
              "]}";
    }
    text += "]}";
  }
  return text + "]}";
}

void Build(benchmark::State& state, bool cross) {
  Facade();
  const std::string answer = Answer(cross);
  size_t rules = 0;
  int64_t held = 0;
  for (auto _ : state) {
    std::vector<RuleList> lists;
    const int64_t before = HeapInUse();
    for (const TQueueAdUnit& queue : TOrvex_Scenario::ParseScenario(EAdUnitType::_SELECT, answer, false).list)
      lists.push_back(TOrvex_Scenario::CreateRulesInScenario(queue));
    held = HeapInUse() - before;
    rules = 0;
    for (const RuleList& list : lists) rules += list.size();
    benchmark::DoNotOptimize(lists);
  }
  state.counters["rules"] = double(rules);
  state.counters["answer_MB"] = double(answer.size()) / 1e6;
  state.counters["bytes_per_rule"] = double(held) / double(rules);
}

void BM_ReadAndBuild_Cross(benchmark::State& state) { Build(state, true); }
void BM_ReadAndBuild_Outside(benchmark::State& state) { Build(state, false); }

void BM_ReadOnly(benchmark::State& state) {
  const std::string answer = Answer(true);
  for (auto _ : state) {
    TOrvex_Scenario scenario;
    benchmark::DoNotOptimize(TOrvex_Scenario::Read(answer, scenario).ok);
  }
  state.counters["answer_MB"] = double(answer.size()) / 1e6;
}

BENCHMARK(BM_ReadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndBuild_Cross)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndBuild_Outside)->Unit(benchmark::kMillisecond);

}  // namespace
