// The SDK centre's own rules: one start answered once, the stored switches,
// events only through an accepted channel, the rate dialog only while its window
// is open, the device data, and a missing template that
// the preloader retries once a second.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/Prefs.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/Net/Records/TRate.h"
#include "sdk/StartUpFixture.h"
#include "sdk/TambroEntry.h"
#include "sdk/Views/Screens/Rate/ViewRateApp.h"

namespace {

using Results = std::vector<ETambroResult::E>;

class TambroCenterTest : public test::StartUpFixture {
 protected:
  // A started centre without a backend; its creation answers go to `results`.
  void StartOffline(TambroConfig config = Config("")) {
    Prepare(std::move(config));
    TambroCenter::Create([this](ETambroResult::E r) { results.push_back(r); });
    ASSERT_TRUE(FramesUntil([] { return TambroCenter::_center() && TambroCenter::_center()->_isStarted(); }));
  }
  static std::vector<std::string> HeldEvents() {
    std::vector<std::string> names;
    for (const std::string& r : NetRequest::mc_this->events().records())
      names.push_back(nlohmann::json::parse(r)["U0"]);
    return names;
  }

  Results results;
};

TEST_F(TambroCenterTest, ASecondCreateWhileStartingAnswersAtOnceAndTheFirstHearsInstaOnce) {
  desktop::PluginScript script;
  script.calls["GetClientID"].delay = 1;  // the start waits a second for the plug-in
  Prepare(Config(""), script);
  TambroCenter::Create([this](ETambroResult::E r) { results.push_back(r); });
  ASSERT_NE(TambroCenter::_center(), nullptr) << "no centre template";
  EXPECT_TRUE(results.empty());
  Results second;
  TambroCenter::Create([&second](ETambroResult::E r) { second.push_back(r); });
  EXPECT_EQ(second, Results{ETambroResult::_ALREADY_INSTALLED});
  EXPECT_FALSE(TambroCenter::_center()->_isStarted()) << "the second answer did not wait for the start";
  ASSERT_TRUE(FramesUntil([this] { return !results.empty(); }));
  Frames(FramesOf(TambroCenter::kStartDeadline + 1));
  EXPECT_EQ(results, Results{ETambroResult::_INSTA});
  EXPECT_EQ(second, Results{ETambroResult::_ALREADY_INSTALLED});
  EXPECT_EQ(CountStep("started"), 1u);
}

TEST_F(TambroCenterTest, TheStepsComeInTheStartUpsOrder) {
  eng::AppLifecycle::SetKeepScreenOn(false);
  eng::FramePacer::SetTargetFrameRate(30);
  TambroConfig config = Config("");
  config.centre.m_isNotification = true;
  ASSERT_NO_FATAL_FAILURE(StartOffline(config));
  EXPECT_EQ(StartSteps(), (std::vector<std::string>{"keep", "localStore", "rulesStore", "facade", "reminder", "timer",
                                                    "backend", "device", "bridge", "clientId", "initEmpty", "views",
                                                    "schedulers", "timerRun", "events", "started"}));
  EXPECT_EQ(TambroCenter::_this()->_monoBehaviour(), TambroCenter::_center());
  EXPECT_NE(Fader::_this(), nullptr) << "the views root stands before the game is let in";
  EXPECT_TRUE(eng::AppLifecycle::keepScreenOn());
  EXPECT_EQ(eng::FramePacer::targetFrameRate(), 60);
}

TEST_F(TambroCenterTest, AFreshInstallationHasMusicAndSoundOnAndStoresThem) {
  ASSERT_NO_FATAL_FAILURE(StartOffline());
  ITambroCenter* centre = TambroCenter::_this();
  for (const char* key : {TambroCenter::mk_music, TambroCenter::mk_sound}) EXPECT_FALSE(eng::Prefs::HasKey(key));
  EXPECT_TRUE(centre->GetMusic());
  EXPECT_TRUE(centre->GetSound());
  for (const char* key : {TambroCenter::mk_music, TambroCenter::mk_sound}) {
    ASSERT_TRUE(eng::Prefs::HasKey(key)) << key;
    EXPECT_EQ(eng::Prefs::GetInt(key, -1), 0) << key;
  }
}

TEST_F(TambroCenterTest, TheSwitchesAreStoredInverted) {
  ASSERT_NO_FATAL_FAILURE(StartOffline());
  struct Case {
    bool music, sound;
  };
  for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
    TambroCenter::_center()->SetMusic(c.music);
    TambroCenter::_center()->SetSound(c.sound);
    EXPECT_EQ(TambroCenter::_this()->GetMusic(), c.music);
    EXPECT_EQ(TambroCenter::_this()->GetSound(), c.sound);
    EXPECT_EQ(eng::Prefs::GetInt(TambroCenter::mk_music, -1), c.music ? 0 : 1);
    EXPECT_EQ(eng::Prefs::GetInt(TambroCenter::mk_sound, -1), c.sound ? 0 : 1);
  }
}

TEST_F(TambroCenterTest, EventsBeforeTheChannelAcceptedTheIdAreDroppedAndLaterOnesKept) {
  desktop::PluginScript script;
  script.calls["GetClientID"].delay = 1;
  Prepare(Config(backend().url()), script);
  TambroCenter::Create(nullptr);
  ASSERT_NE(TambroCenter::_center(), nullptr) << "no centre template";
  TambroCenter::_this()->AddEvents("early", "", "", 1);
  EXPECT_TRUE(HeldEvents().empty()) << "an event before the channel answered was kept";
  ASSERT_TRUE(FramesUntil([] { return TambroCenter::_center()->_isStarted(); }));
  EXPECT_TRUE(TambroCenter::_center()->_isEventsActive());
  TambroCenter::_this()->AddEvents("late", "", "", 1);
  EXPECT_EQ(HeldEvents(), std::vector<std::string>{"late"});
}

TEST_F(TambroCenterTest, WithoutAnEventsIdNoEventIsEverKept) {
  TambroConfig config = Config(backend().url());
  config.centre.m_eventsUID.clear();
  ASSERT_NO_FATAL_FAILURE(StartOffline(config));
  EXPECT_FALSE(TambroCenter::_center()->_isEventsActive());
  TambroCenter::_this()->AddEvents("any", "", "", 1);
  EXPECT_TRUE(HeldEvents().empty());
  EXPECT_EQ(CountStep("events"), 0u);
}

TEST_F(TambroCenterTest, TheRateOfferOpensTheDialogOnlyWhileItsWindowIsOpen) {
  ASSERT_NO_FATAL_FAILURE(StartOffline());
  struct Case {
    const char* what;
    int32_t nextShow;
    std::vector<std::string> calls;
    bool shown;
  };
  for (const Case& c : {Case{"window closed", kNow + 3600, {"result 0"}, false},
                        Case{"window open", kNow - 1, {"before(true)"}, true}}) {
    SCOPED_TRACE(c.what);
    TRate{c.nextShow, 7}.Apply();
    std::vector<std::string> calls;
    TambroCenter::_thisExtra()->ShowRateApp(
        [&calls](bool covering) { calls.push_back(covering ? "before(true)" : "before(false)"); },
        [&calls](ERateAppResult::E r) { calls.push_back("result " + std::to_string(int(r))); });
    EXPECT_EQ(calls, c.calls);
    auto* dialog = dynamic_cast<ViewRateApp*>(ViewRateApp::_this());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->gameObject().activeSelf(), c.shown);
  }
}

TEST_F(TambroCenterTest, StoreLinksOpenWithTheCentresDeveloperAndSiteAndNothingOpensWithoutOne) {
  struct Case {
    const char* store;
    int32_t storeType;
    std::vector<std::string> opened;  // rating, site, more games
  };
  const std::vector<Case> cases{
      {"Google Play",
       EStoreType::_GOOGLE_PLAY,
       {"market://details?id=com.toothyzoo.dentist", "https://toothyzoo.example/googlePlay/com.toothyzoo.dentist",
        "market://search?q=pub%3AToothy%20Zoo%20Games"}},
      {"Apple", EStoreType::_APPLE, {"https://toothyzoo.example6447120391"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.store);
    SdkSingletons::ResetAll();
    TambroConfig config = Config("");
    config.facade.me_storeType = c.storeType;
    config.facade.m_GooglePlay_PackageName = "com.toothyzoo.dentist";
    config.facade.m_Apple_AppID = "6447120391";
    config.centre.m_developerName = "Toothy Zoo Games";
    config.centre.m_urlYourSite = "https://toothyzoo.example";
    TambroConfig::Use(config);
    TambroCenter* centre = eng::GameObject::Create("Centre")->AddComponent<TambroCenter>();
    centre->Init(nullptr);
    std::vector<std::string> opened;
    eng::UrlOpener::SetHandler([&opened](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    centre->RateAppGotoMarket();
    centre->OpenSite();
    centre->MoreGames();
    eng::UrlOpener::SetHandler({});
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(centre->_urlYourSite(), "https://toothyzoo.example");
  }
}

TEST_F(TambroCenterTest, DeviceDataComeInOrderOnlyOnceTheDeviceInformationExists) {
  TambroCenter* centre = eng::GameObject::Create("Centre")->AddComponent<TambroCenter>();
  int calls = 0;
  std::vector<std::string> fields;
  DL_OnGetData take = [&](std::string id, int32_t type, std::string store, std::string os, std::string package,
                          std::string bundle, std::string language, EStoreType::E storeType) {
    ++calls;
    fields = {id, std::to_string(type), store, os, package, bundle, language, std::to_string(int(storeType))};
  };
  centre->GetData(take);
  EXPECT_EQ(calls, 0) << "answered before the device information existed";
  DevInfo::Create("com.toothyzoo.test", EStoreType::_AMAZON);
  DevInfo::_thisW()->OnCreate(2, "client-7", "14", "42");
  centre->GetData(nullptr);
  centre->GetData(take);
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(fields[0], "client-7");
  EXPECT_EQ(fields[1], "2");
  EXPECT_EQ(fields[2], "3");
  EXPECT_EQ(fields[3], "14");
  EXPECT_EQ(fields[4], "com.toothyzoo.test");
  EXPECT_EQ(fields[5], "42");
  EXPECT_EQ(fields[6], DevInfo::_this()->_DEVICE_LANGUAGE());
}

TEST_F(TambroCenterTest, AMissingTemplateIsAnsweredWithAnErrorAndRetriedOnceASecond) {
  Prepare(Config(""));
  const std::filesystem::path resources = eng::Resources::Root();
  eng::Resources::SetRoot(dataDir);  // no template here
  test::LogCapture errors;
  Results answers;
  TambroCenter::Create([&answers](ETambroResult::E r) { answers.push_back(r); });
  EXPECT_EQ(answers, Results{ETambroResult::_ERROR});

  int entered = 0;
  TambroPreloader::IsTambro([&entered] { ++entered; });
  TambroPreloader::IsTambro([&entered] { ++entered; });  // a second failure while a retry waits
  const char* kLine = "FramePreloader: CreateTambro: _eTambroResult = _ERROR : attempt to enter the game";
  EXPECT_EQ(errors.Count(kLine), 2);
  EXPECT_NE(TambroPreloader::m_taskReCreateTambro, nullptr);
  Frames(FramesOf(1) - 3);
  EXPECT_EQ(errors.Count(kLine), 2) << "retried before a second had passed";
  Frames(5);
  EXPECT_EQ(errors.Count(kLine), 3) << "one retry, for both waiting";
  Frames(FramesOf(1));
  EXPECT_EQ(errors.Count(kLine), 4) << "one retry a second";
  EXPECT_EQ(entered, 0);

  eng::Resources::SetRoot(resources);  // the template is back
  ASSERT_TRUE(FramesUntil([&entered] { return entered > 0; }, FramesOf(TambroCenter::kStartDeadline + 3)));
  Frames(FramesOf(2));
  EXPECT_EQ(entered, 2) << "each waiting caller enters the game once";
  EXPECT_EQ(TambroPreloader::m_taskReCreateTambro, nullptr);
}

TEST_F(TambroCenterTest, ABrokenTemplateIsAnErrorNamingWhatIsWrongAndBuildsNothing) {
  struct Case {
    const char* what;
    const char* text;
    const char* logged;
  };
  const std::vector<Case> cases{
      {"not JSON", "{components", "is not JSON"},
      {"no list", R"({"parts": []})", "has no component list"},
      {"an unknown component", R"({"components": ["UMTD", "Rocket", "TambroCenter"]})", "unknown component \"Rocket\""},
      {"no centre", R"({"components": ["UMTD", "VivuriDev"]})", "carries no TambroCenter"},
  };
  Prepare(Config(""));
  const std::filesystem::path resources = eng::Resources::Root();
  std::filesystem::create_directories(dataDir / "Tambro");
  eng::Resources::SetRoot(dataDir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(dataDir / "Tambro" / "tambroCenter.json") << c.text;
    test::LogCapture errors;
    Results answers;
    TambroCenter::Create([&answers](ETambroResult::E r) { answers.push_back(r); });
    EXPECT_EQ(answers, Results{ETambroResult::_ERROR});
    EXPECT_EQ(errors.Count(c.logged), 1) << errors.text();
    EXPECT_EQ(eng::GameObject::Find("TambroCenter"), nullptr) << "a half-built centre stayed";
    EXPECT_EQ(TambroCenter::_this(), nullptr);
  }
  eng::Resources::SetRoot(resources);
}

TEST_F(TambroCenterTest, AnIsTambroWhileTheCentreStartsWaitsForTheStart) {
  desktop::PluginScript script;
  script.calls["GetClientID"].delay = 1;
  Prepare(Config(""), script);
  std::vector<std::string> calls;
  TambroPreloader::IsTambro([&calls] { calls.push_back(Fader::_this() ? "first, faded" : "first, no fader"); });
  TambroPreloader::IsTambro([&calls] { calls.push_back(Fader::_this() ? "second, faded" : "second, no fader"); });
  EXPECT_TRUE(calls.empty()) << "the game was let in before the SDK had started";
  ASSERT_TRUE(FramesUntil([&calls] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"first, faded", "second, faded"}));
  std::vector<std::string> after;
  TambroPreloader::IsTambro([&after] { after.push_back("at once"); });
  EXPECT_EQ(after, std::vector<std::string>{"at once"});
}

TEST_F(TambroCenterTest, ThePreloaderFadesToBlackThenLoadsTheGame) {
  Launch(Config(""));
  ASSERT_TRUE(FramesUntil([] { return TambroCenter::_center() && TambroCenter::_center()->_isStarted(); }));
  EXPECT_EQ(gameScenes, 0) << "the game came before the screen was black";
  ASSERT_TRUE(FramesUntil([this] { return gameScenes > 0; }, FramesOf(3)));
  auto fades = TraceOf("fader");
  ASSERT_FALSE(fades.empty());
  EXPECT_EQ(fades.back()["state"], "black");
}

}  // namespace
