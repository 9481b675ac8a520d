/*
 * Checks that the screenshot report fails for a shot that was never reached or not saved, and
 * passes when none was asked for. Shots are added by frame number, Install ties them to the
 * engine, and Report is read after stepping.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineFixture.h"
#include "engine/LogCapture.h"
#include "engine/automation/Screenshots.h"

namespace {

class ScreenshotsTest : public test::EngineFixture {
 protected:
  test::LogCapture errors;
};

TEST_F(ScreenshotsTest, AFrameTheRunNeverReachedFailsTheReportByName) {
  eng::Screenshots shots;
  shots.Add(10, "late.png");
  shots.Install(*engine);
  // One frame short of the tenth, the closest a run can come without reaching the shot.
  Steps(9);
  EXPECT_FALSE(shots.Report());
  EXPECT_NE(errors.text().find("late.png: the run ended before frame 10"), std::string::npos) << errors.text();
}

TEST_F(ScreenshotsTest, AShotThatCouldNotBeSavedFailsTheReport) {
  eng::Screenshots shots;
  shots.Add(2, "/nonexistent-folder/shot.png");  // nothing is drawn in this engine either
  shots.Install(*engine);
  Steps(3);
  // A failed shot is no longer due and is not tried again, but Report still counts it.
  EXPECT_FALSE(shots.Due(2));
  EXPECT_FALSE(shots.Report());
  EXPECT_NE(errors.text().find("/nonexistent-folder/shot.png"), std::string::npos) << errors.text();
}

TEST_F(ScreenshotsTest, NothingAskedIsNothingMissing) {
  eng::Screenshots shots;
  shots.Install(*engine);
  Steps(2);
  EXPECT_TRUE(shots.Report());
  EXPECT_TRUE(errors.empty()) << errors.text();
}

}  // namespace
