#include "engine/automation/Screenshots.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineFixture.h"
#include "engine/core/Log.h"

namespace {

class ScreenshotsTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    sink = eng::Log::AddSink([this](eng::LogLevel level, std::string_view text) {
      if (level == eng::LogLevel::Error) errors += std::string(text) + "\n";
    });
  }
  void TearDown() override {
    eng::Log::RemoveSink(sink);
    EngineFixture::TearDown();
  }
  int sink = 0;
  std::string errors;
};

TEST_F(ScreenshotsTest, AFrameTheRunNeverReachedFailsTheReportByName) {
  eng::Screenshots shots;
  shots.Add(10, "late.png");
  shots.Install(*engine);
  Steps(9);
  EXPECT_FALSE(shots.Report());
  EXPECT_NE(errors.find("late.png: the run ended before frame 10"), std::string::npos) << errors;
}

TEST_F(ScreenshotsTest, AShotThatCouldNotBeSavedFailsTheReport) {
  eng::Screenshots shots;
  shots.Add(2, "/nonexistent-folder/shot.png");  // nothing is drawn in this engine either
  shots.Install(*engine);
  Steps(3);
  EXPECT_FALSE(shots.Due(2));
  EXPECT_FALSE(shots.Report());
  EXPECT_NE(errors.find("/nonexistent-folder/shot.png"), std::string::npos) << errors;
}

TEST_F(ScreenshotsTest, NothingAskedIsNothingMissing) {
  eng::Screenshots shots;
  shots.Install(*engine);
  Steps(2);
  EXPECT_TRUE(shots.Report());
  EXPECT_TRUE(errors.empty()) << errors;
}

}  // namespace
