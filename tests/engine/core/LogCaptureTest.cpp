/*
 * Checks that log captures alive at the same time each keep only the lines of their own level, in
 * the order logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/core/Log.h"

namespace {

class LogCaptureTest : public ::testing::Test {
 protected:
  // Captures must receive their lines even with the level at Off. TearDown sets Info for the tests
  // that follow.
  void SetUp() override { eng::Log::SetLevel(eng::LogLevel::Off); }
  void TearDown() override { eng::Log::SetLevel(eng::LogLevel::Info); }
};

TEST_F(LogCaptureTest, KeepsTheLinesOfItsLevelOnly) {
  test::LogCapture errors;
  test::LogCapture warnings(eng::LogLevel::Warning);
  eng::Log::Error("one");
  eng::Log::Warning("two");
  eng::Log::Info("three");
  eng::Log::Error("four");
  EXPECT_EQ(errors.lines(), (std::vector<std::string>{"one", "four"}));
  EXPECT_EQ(errors.text(), "one\nfour\n");
  EXPECT_EQ(warnings.lines(), std::vector<std::string>{"two"});
  errors.clear();
  EXPECT_TRUE(errors.empty());
}

}  // namespace
