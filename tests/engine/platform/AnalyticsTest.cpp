/*
 * Checks that the analytics layer writes events to a file of JSON lines and to the event trace
 * when opened with its dependencies, and drops them with a warning when opened without. The
 * fixture makes a folder for the test and collects trace lines through a mirror. Each test opens
 * the layer, asks for the dependencies, logs events and then compares what reached the file and
 * the trace.
 */
#include "engine/platform/Analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/automation/EventTrace.h"

namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs apart, and remove_all clears what an earlier
    // run with the same id may have left.
    folder = std::filesystem::temp_directory_path() /
             ("tz_analytics_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    eng::EventTrace::SetMirror([this](const std::string& l) { trace.push_back(nlohmann::json::parse(l)); });
  }
  void TearDown() override {
    // The mirror captures this, so it has to go before the fixture does.
    eng::EventTrace::SetMirror(nullptr);
    eng::Analytics::Close();
    std::filesystem::remove_all(folder);
  }
  // A missing file gives an empty list, while a line that is not JSON makes parse throw and so
  // fails the test.
  std::vector<nlohmann::json> FileLines() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(folder / eng::Analytics::kFileName);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  std::filesystem::path folder;
  std::vector<nlohmann::json> trace;
};

TEST_F(AnalyticsTest, WithItsDependenciesEventsGoToTheTraceAndTheFile) {
  eng::Analytics::Open(folder, true);
  std::vector<bool> answers;
  eng::Analytics::CheckAndFixDependencies([&](bool available) { answers.push_back(available); });
  // Comparing right after the call means the callback must have run by then, and exactly once.
  EXPECT_EQ(answers, std::vector<bool>{true});
  eng::Analytics::LogEvent("TambroGames", "EnterGame", 1);
  eng::Analytics::LogEvent("Other", "Count", 7);
  // The file is read while the layer is still open, so LogEvent must not leave its line in a
  // buffer.
  const std::vector<nlohmann::json> lines = FileLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (nlohmann::json{{"name", "TambroGames"}, {"param", "EnterGame"}, {"value", 1}}));
  EXPECT_EQ(lines[1]["value"], 7);
  // One entry more than the file has: the dependency answer is traced but not written as an event.
  ASSERT_EQ(trace.size(), 3u);
  EXPECT_EQ(trace[0]["op"], "dependencies");
  EXPECT_EQ(trace[1]["op"], "event");
  EXPECT_EQ(trace[1]["name"], "TambroGames");
  EXPECT_EQ(trace[1]["param"], "EnterGame");
}

TEST_F(AnalyticsTest, WithoutThemTheAnswerIsNoAndEventsAreDroppedWithAWarning) {
  eng::Analytics::Open(folder, false);
  std::vector<bool> answers;
  eng::Analytics::CheckAndFixDependencies([&](bool available) { answers.push_back(available); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  test::LogCapture warnings(eng::LogLevel::Warning);
  eng::Analytics::LogEvent("TambroGames", "EnterGame", 1);
  EXPECT_EQ(warnings.Count("dropped"), 1);
  EXPECT_FALSE(std::filesystem::exists(folder / eng::Analytics::kFileName));
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0]["available"], false);
}

}  // namespace
