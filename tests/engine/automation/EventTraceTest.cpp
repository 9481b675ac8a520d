/*
 * Checks how the event trace reports files that cannot be opened or written, and what Close
 * returns afterwards. The trace is shared by the whole process, so the fixture closes it after
 * each test, while a log capture collects the error lines. /dev/full stands in for a full disk: it
 * opens normally and refuses the data.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/LogCapture.h"
#include "engine/automation/EventTrace.h"

namespace {

namespace fs = std::filesystem;

// Counts occurrences, not lines: text that appears twice in one line counts twice.
int ErrorLines(const std::string& log, const std::string& what) {
  int n = 0;
  for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
  return n;
}

class EventTraceTest : public ::testing::Test {
 protected:
  void TearDown() override { eng::EventTrace::Close(); }
  test::LogCapture errors;
};

TEST_F(EventTraceTest, ATraceThatCannotBeWrittenIsReportedOnceAndFailsTheClose) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ASSERT_TRUE(eng::EventTrace::Open("/dev/full"));  // opens fine; writing fails
  // Five events meet the same failure, but the first one reported switches the trace off, so one
  // message is expected.
  for (int i = 0; i < 5; ++i) eng::EventTrace::Emit("tick", {{"i", i}});
  EXPECT_EQ(ErrorLines(errors.text(), "cannot write the event trace to /dev/full"), 1) << errors.text();
  EXPECT_FALSE(eng::EventTrace::enabled());
  EXPECT_FALSE(eng::EventTrace::Close());
}

TEST_F(EventTraceTest, AWrittenTraceClosesCleanlyAndAFreshOpenForgetsAnEarlierFailure) {
  fs::path file = fs::temp_directory_path() / ("tz_trace_" + std::to_string(::getpid()) + ".jsonl");
  if (fs::exists("/dev/full")) {
    ASSERT_TRUE(eng::EventTrace::Open("/dev/full"));
    // Leaves a failed write behind, which the next Open has to forget for Close to succeed.
    eng::EventTrace::Emit("lost");
  }
  ASSERT_TRUE(eng::EventTrace::Open(file.string()));
  eng::EventTrace::Emit("kept", {{"n", 1}});
  EXPECT_TRUE(eng::EventTrace::Close());
  std::ifstream in(file);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_NE(line.find(R"("ev":"kept","n":1)"), std::string::npos) << line;
  fs::remove(file);
}

TEST_F(EventTraceTest, AFileThatCannotBeOpenedSaysWhy) {
  EXPECT_FALSE(eng::EventTrace::Open("/nonexistent-folder/trace.jsonl"));
  EXPECT_NE(errors.text().find("No such file or directory"), std::string::npos) << errors.text();
}

}  // namespace
