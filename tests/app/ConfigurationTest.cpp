/*
 * Checks how a configuration file and the command-line flags together settle the backend and the
 * headless clock. Each test parses arguments into options and hands them to app::UseConfiguration,
 * which may change those options, sets the shared TambroConfig and emits one trace event. The
 * fixture writes the sample files and collects the events as parsed JSON. Configuration, trace
 * mirror and secrets are static state, so they are reset after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Configuration.h"
#include "engine/automation/EventTrace.h"
#include "engine/core/Secrets.h"
#include "sdk/TambroConfig.h"

namespace {

namespace fs = std::filesystem;

class ConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    dir = fs::temp_directory_path() / ("tz_app_config_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "backend.json") << R"({"backend": {"session": "https://sessions.example"},
                                              "VivuriDev": {"vivuriDevToken": "tok-0d1e"}})";
    std::ofstream(dir / "offline.json") << R"({"VivuriDev": {"isAdmob": true}})";
    std::ofstream(dir / "broken.json") << R"({"backend": {"session": 5}})";
    // The lambda holds this fixture's pointer, so the mirror must be removed before the fixture is
    // destroyed.
    eng::EventTrace::SetMirror([this](const std::string& line) { trace.push_back(nlohmann::json::parse(line)); });
  }
  void TearDown() override {
    eng::EventTrace::SetMirror(nullptr);
    TambroConfig::Use(TambroConfig{});
    eng::Secrets::Clear();
    fs::remove_all(dir);
  }
  fs::path dir;
  std::vector<nlohmann::json> trace;
};

// The file used, what it gives the SDK, and the headless clock that follows, as the run starts.
TEST_F(ConfigurationTest, TheFileDecidesTheBackendAndTheClockUnlessAFlagDoes) {
  struct Case {
    const char* file;
    std::vector<std::string> flags;
    bool read, backend, realtime;
  };
  // With no clock flag, realtime follows the backend: backend.json gives true, offline.json false.
  // An explicit flag wins either way. A file that is malformed or absent counts as unread and
  // leaves no backend.
  const Case cases[] = {
      {"backend.json", {"--headless"}, true, true, true},
      {"backend.json", {"--headless", "--no-realtime"}, true, true, false},
      {"offline.json", {"--headless"}, true, false, false},
      {"offline.json", {"--headless", "--realtime"}, true, false, true},
      {"broken.json", {"--headless"}, false, false, false},
      {"absent.json", {"--headless"}, false, false, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.flags;
    args.insert(args.end(), {"--config", (dir / c.file).string()});
    std::string error;
    auto options = app::ParseCommandLine(args, error);
    ASSERT_TRUE(options) << error;
    // The vector outlives each row, so it is emptied for the size check below to count this row's
    // event alone.
    trace.clear();
    app::UseConfiguration(*options);
    SCOPED_TRACE(c.file + ::testing::PrintToString(c.flags));
    EXPECT_EQ(options->app.realtime, c.realtime);
    EXPECT_EQ(TambroConfig::_this().hasBackend(), c.backend);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0]["ev"], "config");
    EXPECT_EQ(trace[0]["file"], (dir / c.file).string());
    EXPECT_EQ(trace[0]["read"], c.read);
    EXPECT_EQ(trace[0]["backend"], c.backend);
    EXPECT_EQ(trace[0]["realtime"], c.realtime);
  }
  // The token came from backend.json in the first rows and is still masked after rows that used
  // other files.
  EXPECT_EQ(eng::Secrets::Redact("tok-0d1e"), "***");
}

TEST_F(ConfigurationTest, WithoutConfigTheShippedFileIsUsedAndAWindowRunHasNoHeadlessClock) {
  std::string error;
  auto options = app::ParseCommandLine({}, error);
  ASSERT_TRUE(options) << error;
  app::UseConfiguration(*options);
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0]["file"], TambroConfig::DefaultFile().string());
  // The key is left out altogether in a run without --headless, not written as false.
  EXPECT_FALSE(trace[0].contains("realtime"));
  EXPECT_FALSE(options->app.realtime);
}

}  // namespace
