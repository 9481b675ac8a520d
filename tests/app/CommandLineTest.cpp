/*
 * Checks the command line parser: value ranges, optional flags, real-time pacing and the refusal
 * of an output that would overwrite an input. The tests go through Parse, which gives either
 * options or nothing plus an error text, and that text is searched for the flag at fault. Pacing
 * and the help text are asked of the app functions directly. The file clash tests work on real
 * files in a temporary folder, since links have to exist on disk to be recognised.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

namespace fs = std::filesystem;

std::optional<app::Options> Parse(std::vector<std::string> args, std::string& error) {
  return app::ParseCommandLine(args, error);
}

TEST(CommandLine, StepsAndSizesOutsideTheirRangeAreRefusedNamingTheRange) {
  struct Case {
    const char* flag;
    const char* value;
    const char* range;
  };
  // The values sit just past a limit (0.0009, 10.5, 8193) or break a careless check: nan compares
  // false with both limits, and 99999999999 does not fit in 32 bits.
  const Case refused[] = {
      {"--fixed-dt", "1e-30", "0.001 to 10"}, {"--fixed-dt", "0.0009", "0.001 to 10"},
      {"--fixed-dt", "10.5", "0.001 to 10"},  {"--fixed-dt", "1e9", "0.001 to 10"},
      {"--fixed-dt", "inf", "0.001 to 10"},   {"--fixed-dt", "nan", "0.001 to 10"},
      {"--fixed-dt", "0", "0.001 to 10"},     {"--fixed-dt", "-0.01", "0.001 to 10"},
      {"--size", "8193x720", "1 to 8192"},    {"--size", "1280x100000", "1 to 8192"},
      {"--size", "0x720", "1 to 8192"},       {"--size", "99999999999x9", "1 to 8192"},
  };
  for (const Case& c : refused) {
    std::string error;
    EXPECT_FALSE(Parse({c.flag, c.value}, error)) << c.flag << " " << c.value;
    EXPECT_NE(error.find(c.flag), std::string::npos) << error;
    EXPECT_NE(error.find(c.range), std::string::npos) << error;
  }
  std::string error;
  auto edges = Parse({"--fixed-dt", "0.001", "--size", "8192x1"}, error);
  ASSERT_TRUE(edges) << error;
  EXPECT_FLOAT_EQ(edges->app.fixedDt, 0.001f);
  EXPECT_EQ(edges->app.width, 8192);
  ASSERT_TRUE(Parse({"--fixed-dt", "10"}, error)) << error;
  const std::string help = app::Usage();
  EXPECT_NE(help.find("0.001 to 10"), std::string::npos);
  EXPECT_NE(help.find("1 to 8192"), std::string::npos);
}

TEST(CommandLine, TheAdInspectorFlagsAreReadAndItsDumpNeedsAFile) {
  std::string error;
  auto o = Parse({"--ad-inspector", "--ad-inspector-dump", "dump.json"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->adInspector);
  EXPECT_EQ(o->adInspectorDump, "dump.json");
  auto none = Parse({}, error);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->adInspector);
  EXPECT_EQ(none->adInspectorDump, "");
  // As the last argument the flag has no value left to take, which must fail rather than leave the
  // dump name empty.
  EXPECT_FALSE(Parse({"--ad-inspector-dump"}, error));
  EXPECT_EQ(error, "bad or missing value for --ad-inspector-dump");
}

TEST(CommandLine, ThePlayerAwaitsLoadingAdsOnlyWhenAsked) {
  std::string error;
  auto asked = Parse({"--autoplay", "3", "--await-ads"}, error);
  ASSERT_TRUE(asked) << error;
  EXPECT_TRUE(asked->autoplayAwaitAds);
  EXPECT_EQ(asked->autoplay, 3);
  auto plain = Parse({"--autoplay", "3"}, error);
  ASSERT_TRUE(plain) << error;
  EXPECT_FALSE(plain->autoplayAwaitAds);
  EXPECT_NE(app::Usage().find("--await-ads"), std::string::npos);
}

TEST(CommandLine, AHeadlessRunIsPacedToRealTimeAsAskedElseWhenABackendIsConfigured) {
  struct Case {
    std::vector<std::string> args;
    bool backend;
    bool paced;
  };
  // A window is not paced; a headless run follows the last of the two real-time flags, and only
  // with neither given does the backend decide.
  const Case cases[] = {
      {{"--headless"}, true, true},
      {{"--headless"}, false, false},
      {{"--headless", "--no-realtime"}, true, false},
      {{"--headless", "--realtime"}, false, true},
      {{"--headless", "--realtime", "--no-realtime"}, false, false},  // the last one given counts
      {{"--no-realtime", "--headless", "--realtime"}, true, true},
      {{}, true, false},  // a window keeps real time by itself
      {{"--realtime"}, true, false},
  };
  for (const Case& c : cases) {
    std::string error;
    auto o = Parse(c.args, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(app::PacesToRealTime(*o, c.backend), c.paced)
        << ::testing::PrintToString(c.args) << " backend " << c.backend;
  }
  const std::string help = app::Usage();
  EXPECT_NE(help.find("--realtime"), std::string::npos);
  EXPECT_NE(help.find("--no-realtime"), std::string::npos);
}

class FileClashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder, and
    // the removal clears what an earlier run with the same id left.
    dir = fs::temp_directory_path() / ("tz_cmdline_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    script = (dir / "script.jsonl").string();
    std::ofstream(script) << "{\"t\":1,\"type\":\"quit\"}\n";
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
  std::string script;
};

TEST_F(FileClashTest, AnOutputThatIsAnInputIsRefusedUnderEveryName) {
  // A symbolic link resolves to the script's path, but a hard link is a second real name, so
  // comparing resolved paths alone would miss it.
  fs::create_symlink(script, dir / "link.jsonl");
  fs::create_hard_link(script, dir / "hard.jsonl");
  const std::vector<std::string> sameFile = {
      script,
      (dir / "sub" / ".." / "script.jsonl").string(),
      (dir / "link.jsonl").string(),
      (dir / "hard.jsonl").string(),
  };
  for (const std::string& name : sameFile)
    for (const char* output : {"--events", "--gallery", "--ad-inspector-dump"}) {
      std::string error;
      EXPECT_FALSE(Parse({"--script", script, output, name}, error)) << output << " " << name;
      EXPECT_NE(error.find("--script"), std::string::npos) << error;
    }
  std::string error;
  // The part before the colon has to come off before the names are compared, and the output is
  // given before the script, so the check cannot depend on the order of flags.
  EXPECT_FALSE(Parse({"--screenshot", "5:" + (dir / "link.jsonl").string(), "--script", script}, error));
  EXPECT_FALSE(Parse({"--config", script, "--events", (dir / "hard.jsonl").string()}, error));
  // A relative name of the same file, seen from the working folder.
  fs::path was = fs::current_path();
  fs::current_path(dir);
  EXPECT_FALSE(Parse({"--events", "script.jsonl", "--script", script}, error));
  EXPECT_FALSE(Parse({"--events", "./sub/../script.jsonl", "--script", "script.jsonl"}, error));
  // Goes back before TearDown removes the folder; the checks above are EXPECT, not ASSERT, so a
  // failure still reaches this line.
  fs::current_path(was);
}

TEST_F(FileClashTest, DifferentFilesPass) {
  std::string error;
  // The events and screenshot files do not exist yet, so an output that cannot be found on disk
  // must not count as a clash or an error.
  auto o = Parse({"--script", script, "--events", (dir / "events.jsonl").string(), "--screenshot",
                  "3:" + (dir / "shot.png").string()},
                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->scriptFile, script);
  // A new file in another folder with the same name is another file.
  EXPECT_TRUE(Parse({"--script", script, "--events", (dir / "sub" / "script.jsonl").string()}, error)) << error;
}

}  // namespace
