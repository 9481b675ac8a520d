// The game scene started on its own, without the preloader scene: the game
// manager's check creates the SDK centre, and the waiting room opens only once
// the SDK has started (here without plug-in or backend: at the start-up's deadline).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "sdk/TambroCenter.h"
#include "sdk/TambroConfig.h"

namespace {

constexpr float kDt = 1.0f / 64;

TEST(DirectGameStartTest, TheWaitingRoomOpensOnlyOnceTheSdkHasStarted) {
  eng::Log::SetLevel(eng::LogLevel::Off);
  eng::Screen::SetSize(1280, 720);
  eng::Time::SetFixedStep(kDt);
  TambroConfig::Use(TambroConfig{});  // no backend
  std::vector<nlohmann::json> trace;
  eng::EventTrace::SetMirror([&trace](const std::string& line) { trace.push_back(nlohmann::json::parse(line)); });
  eng::Engine engine;
  app::RegisterScenes(engine, app::Options{});
  engine.scenes().LoadSceneNow(app::kGameScene);
  const int frames = int((TambroCenter::kStartDeadline + 3) / kDt);
  for (int f = 0; f < frames; ++f) engine.Step(kDt);
  eng::EventTrace::SetMirror(nullptr);
  eng::Log::SetLevel(eng::LogLevel::Info);

  int started = -1, opened = -1;
  for (int i = 0; i < int(trace.size()); ++i) {
    const nlohmann::json& e = trace[i];
    if (started < 0 && e["ev"] == "sdk" && e.value("step", "") == "started") started = i;
    if (opened < 0 && e["ev"] == "level" && e.value("open", -1) == 0) opened = i;
  }
  ASSERT_GE(started, 0) << "the SDK never started";
  ASSERT_GE(opened, 0) << "the waiting room never opened";
  EXPECT_GT(opened, started);
  EXPECT_NE(TambroCenter::_center(), nullptr) << "the game manager's check created the centre";
}

}  // namespace
