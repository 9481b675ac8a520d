/*
 * Tests that TambroFirebase logs the entry into the game, once with analytics available and once
 * without. Init leaves its result to the next engine frame, so the fixture needs an engine and a
 * UMTD dispatcher. Events are seen twice, through the EventTrace mirror and as lines in the
 * analytics file, and the two counts must agree.
 */
#include "sdk/TambroEntry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Analytics.h"
#include "sdk/SdkFixture.h"
#include "sdk/UMTD.h"

namespace {

class TambroFirebaseTest : public test::SdkFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The base fixture goes first because dataDir is used below, and the engine has to exist before
  // an object is created in it.
  void SetUp() override {
    SdkFixture::SetUp();
    engine = std::make_unique<eng::Engine>();
    eng::GameObject::Create("UMTD")->AddComponent<UMTD>();
    eng::Analytics::Open(dataDir, GetParam());
    // Keeps only analytics events; other trace lines are parsed and dropped. The lambda holds
    // `this`, so TearDown takes the mirror away before the fixture is gone.
    eng::EventTrace::SetMirror([this](const std::string& l) {
      auto j = nlohmann::json::parse(l);
      if (j["ev"] == "analytics" && j["op"] == "event") events.push_back(j);
    });
  }
  void TearDown() override {
    eng::EventTrace::SetMirror(nullptr);
    eng::Analytics::Close();
    engine.reset();
    SdkFixture::TearDown();
  }
  // A missing file counts as 0 lines, so the run without analytics needs no file to exist.
  size_t FileLines() const {
    std::ifstream in(dataDir / eng::Analytics::kFileName);
    size_t n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }
  std::unique_ptr<eng::Engine> engine;
  std::vector<nlohmann::json> events;
};

TEST_P(TambroFirebaseTest, EnteringTheGameIsLoggedOnceOnTheNextFrameOnlyWithTheDependencies) {
  const bool available = GetParam();
  TambroFirebase::Init();
  EXPECT_FALSE(TambroFirebase::m_isFirebase);  // the start tasks' continuation waits for the main thread
  EXPECT_TRUE(events.empty());
  engine->Step(1.0f / 60);
  EXPECT_EQ(TambroFirebase::m_isFirebase, available);
  ASSERT_EQ(events.size(), available ? 1u : 0u);
  EXPECT_EQ(FileLines(), events.size());
  if (available) {
    EXPECT_EQ(events[0]["name"], "TambroGames");
    EXPECT_EQ(events[0]["param"], "EnterGame");
    EXPECT_EQ(events[0]["value"], 1);
  }
  // Once Init's work is done the event is logged within the call, without another Step: 2 events
  // in all with analytics, still 0 without.
  TambroFirebase::Event_EnterGame();
  EXPECT_EQ(events.size(), available ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Analytics, TambroFirebaseTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "On" : "Off"; });

}  // namespace
