/*
 * Checks the small services between the engine and the operating system: opening links, the
 * language number, device facts, frame pacing, and pausing and quitting the app. Most are static
 * calls whose settings outlast a test, so handlers, overrides and rates are reset at the end of
 * the test that set them. Window events are handed straight to the lifecycle code, and whole runs
 * go through a headless Application on the fixture's engine.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/automation/EventTrace.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/UrlOpener.h"

namespace {

// Collects trace lines for as long as it lives. The destructor clears the mirror instead of
// restoring an earlier one, so two captures must not overlap.
class TraceCapture {
 public:
  TraceCapture() {
    eng::EventTrace::SetMirror([this](const std::string& l) { lines.push_back(l); });
  }
  ~TraceCapture() { eng::EventTrace::SetMirror(nullptr); }
  std::vector<std::string> lines;
};

TEST(UrlOpener, OnlyWebAndStoreLinksAreHandedOnAndEveryAttemptIsTraced) {
  TraceCapture trace;
  std::vector<std::string> opened;
  eng::UrlOpener::SetHandler([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  struct Case {
    const char* url;
    bool allowed;
  };
  // Schemes match in either letter case, a web link needs "//" and a host, and a store link needs
  // something after the colon. White space refuses the whole link.
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"market://details?id=com.example.zoo", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://x#Intent;end", false},
      {"https://example.org/a b", false},       // a space could split an argument
      {"https://example.org/\n--flag", false},  // so could a line break
      {"https:example.org", false},
      {"https://", false},
      {"market:", false},
      {"", false},
      {"; rm -rf ~", false},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::UrlOpener::Open(c.url), c.allowed) << c.url;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "HTTP://example.org",
                                              "market://details?id=com.example.zoo"}));
  ASSERT_EQ(trace.lines.size(), std::size(cases));
  EXPECT_NE(trace.lines[0].find(R"("ev":"url","url":"https://example.org/privacy","op":"open")"), std::string::npos);
  EXPECT_NE(trace.lines[3].find(R"("op":"refused")"), std::string::npos);
  // The handler refers to the local list of opened links, so it must not stay installed after this
  // test.
  eng::UrlOpener::SetHandler(nullptr);
  EXPECT_TRUE(eng::UrlOpener::Open("https://example.org"));  // traced, nothing started
}

TEST(SystemLanguage, LocalesMapToTheLanguageNumbers) {
  struct Case {
    const char* language;
    const char* country;
    int number;
  };
  // The country matters for "zh": CN gives 40, TW 41 and none 6. A language outside the table,
  // such as "sw", gives 43, as does an empty one.
  const Case cases[] = {
      {"en", "US", 10}, {"EN", "", 10},  {"ru", "RU", 30}, {"uk", "UA", 38}, {"pt", "BR", 28},
      {"af", "", 0},    {"ca", "ES", 5}, {"zh", "CN", 40}, {"zh", "TW", 41}, {"zh", "", 6},
      {"nb", "NO", 26}, {"iw", "", 17},  {"hi", "IN", 42}, {"sw", "KE", 43}, {"", "", 43},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::SystemLanguage::FromLocale(c.language, c.country), c.number) << c.language << "_" << c.country;
}

TEST(SystemLanguage, TheFirstPreferredLocaleOfTheEnvironmentCounts) {
  struct Case {
    const char* value;
    int number;
  };
  for (const Case c : {Case{"uk_UA.UTF-8", 38}, Case{"ru_RU:en_US", 30}, Case{"C", 43}}) {
    // Both variables get the same value, so the result does not depend on which one is read. In
    // "ru_RU:en_US" the first entry decides, giving 30.
    setenv("LANGUAGE", c.value, 1);
    setenv("LC_ALL", c.value, 1);
    EXPECT_EQ(eng::SystemLanguage::Get(), c.number) << c.value;
  }
  // The environment still says "C", which gives 43, so 14 shows that the override wins.
  eng::SystemLanguage::SetOverride(14);
  EXPECT_EQ(eng::SystemLanguage::Get(), 14);
  eng::SystemLanguage::SetOverride(-1);
  unsetenv("LANGUAGE");
  unsetenv("LC_ALL");
}

TEST(Device, NameAndModelComeFromTheSystem) {
  EXPECT_FALSE(eng::Device::Name().empty());
  EXPECT_FALSE(eng::Device::Model().empty());
  EXPECT_EQ(eng::Device::ReadFirstLine("/nonexistent/file"), "");
  utsname u{};
  ASSERT_EQ(uname(&u), 0);
  EXPECT_EQ(eng::Device::SystemVersion(), u.release);
}

TEST(FramePacer, WaitsOutTheRestOfAFrameAtTheTargetRate) {
  eng::FramePacer::SetTargetFrameRate(0);
  EXPECT_EQ(eng::FramePacer::WaitSeconds(10.0, 10.001), 0.0);
  eng::FramePacer::SetTargetFrameRate(50);
  // A frame at 50 per second lasts 0.020 s; 0.005 s are used up, so 0.015 s remain.
  EXPECT_NEAR(eng::FramePacer::WaitSeconds(10.0, 10.005), 0.015, 1e-9);
  EXPECT_EQ(eng::FramePacer::WaitSeconds(10.0, 10.05), 0.0);  // a late frame does not wait
  eng::FramePacer::SetTargetFrameRate(0);
}

// Records each callback rather than the latest state, so a repeated pause or resume shows up.
struct PauseProbe : eng::Component {
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

class AppLifecycleTest : public test::EngineFixture {};

TEST_F(AppLifecycleTest, MinimisingOrHidingTheWindowPausesAndRestoringResumesOnce) {
  TraceCapture trace;
  auto* probe = Make("probe")->AddComponent<PauseProbe>();
  auto send = [&](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    eng::AppLifecycle::HandleWindowEvent(*engine, e);
  };
  send(SDL_WINDOWEVENT_MINIMIZED);
  send(SDL_WINDOWEVENT_HIDDEN);  // already paused
  send(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(engine->paused());
  send(SDL_WINDOWEVENT_RESTORED);
  send(SDL_WINDOWEVENT_SHOWN);
  // Five events give one pause and one resume: hiding a minimised window and showing a restored
  // one change nothing.
  EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
  ASSERT_EQ(trace.lines.size(), 2u);
  EXPECT_NE(trace.lines[0].find(R"("ev":"pause","paused":true,"by":"window")"), std::string::npos);
  eng::AppLifecycle::Quit(*engine, "game");
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(AppLifecycleTest, QuitHandlersRunOnceAfterTheLastFrameWhateverEndedTheRun) {
  std::vector<int64_t> kept, removedCalls;
  int keptId = eng::AppLifecycle::AddQuitHandler([&] { kept.push_back(engine->frame()); });
  int removed = eng::AppLifecycle::AddQuitHandler([&] { removedCalls.push_back(engine->frame()); });
  eng::AppLifecycle::RemoveQuitHandler(removed);
  eng::AppConfig config;
  config.headless = true;
  config.width = 64;
  config.height = 36;
  config.maxFrames = 3;
  EXPECT_EQ(eng::Application(config).Run(*engine), 0);  // a frame limit
  // The handler sees frame 3, so it runs after the last frame has been counted.
  EXPECT_EQ(kept, std::vector<int64_t>{3});
  config.maxFrames = -1;
  // The engine keeps its frame counter between runs, so the second run goes on from 3 and quits at
  // 5. With maxFrames at -1 this hook is what ends it.
  engine->AddHook(eng::FramePhase::AfterRoutines, [this] {
    if (engine->frame() == 5) eng::AppLifecycle::Quit(*engine, "game");
  });
  EXPECT_EQ(eng::Application(config).Run(*engine), 0);  // a quit
  EXPECT_EQ(kept, (std::vector<int64_t>{3, 5}));
  EXPECT_TRUE(removedCalls.empty());
  // The handler refers to a local vector and would outlive it if it stayed registered.
  eng::AppLifecycle::RemoveQuitHandler(keptId);
}

}  // namespace
