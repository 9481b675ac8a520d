/*
 * Drives the desktop plug-in through its client and ad-unit interfaces and compares the callbacks
 * it makes, written down as text lines, with the lines expected. A typical test changes the
 * plug-in's script, makes its calls, moves the clock with At and only then reads the recorder. The
 * script must be changed before the call it is meant to shape, and times given to At are absolute
 * seconds, so they grow within a test. Whole lists are compared, so a callback too many fails a
 * test just as a missing one does.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Screen.h"
#include "plugin/ClientIdFile.h"
#include "plugin/DesktopPlugin.h"
#include "plugin/PluginRecorder.h"

namespace {

using Lines = std::vector<std::string>;

// The plug-in on its own clock, which the test moves; Settle waits for the threads, never for time.
class DesktopPluginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test runs at the same time out of each other's
    // folders, which matters because the client id is stored there.
    dataDir =
        std::filesystem::temp_directory_path() / ("tz_plugin_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same id could hold a stored client id, so the
    // test starts by deleting it.
    std::filesystem::remove_all(dataDir);
    plugin = std::make_unique<desktop::DesktopPlugin>(dataDir, desktop::PluginScript{});
  }
  void TearDown() override {
    // The plug-in is destroyed before the folder it was given is deleted.
    plugin.reset();
    std::filesystem::remove_all(dataDir);
  }
  // Clients made here all report to the one recorder, so the lines of a second client follow those
  // of the first.
  std::unique_ptr<contract::ClientSDK> NewClient() { return plugin->NewClientSDK(client, false, 0); }
  // The clock to `seconds`, and every answer due by then given.
  void At(double seconds) {
    // The clock moves first: Settle waits for the answers that the new time has made due.
    plugin->SetNow(seconds);
    plugin->Settle();
  }

  std::filesystem::path dataDir;
  std::unique_ptr<desktop::DesktopPlugin> plugin;
  std::shared_ptr<test::ClientRecorder> client = std::make_shared<test::ClientRecorder>();
  std::shared_ptr<test::AdUnitRecorder> unit = std::make_shared<test::AdUnitRecorder>();
};

TEST_F(DesktopPluginTest, TheClientIdComesLateFromAWorkerAndStaysTheSameForTheInstallation) {
  auto sdk = NewClient();
  // The script is still open to change after the client was made. With a delay of 0.5 nothing may
  // come at 0.4, and the answer is due at exactly 0.5, not just after it.
  plugin->script().calls["GetClientID"].delay = 0.5;
  sdk->GetClientID();
  At(0.4);
  EXPECT_TRUE(client->Lines().empty());
  At(0.5);
  ASSERT_EQ(client->Lines().size(), 1u);
  EXPECT_FALSE(client->AnyOnMainThread());
  std::string first = client->Lines()[0];

  // The next run of the same installation (a new plug-in over the same data folder) gets the same id.
  plugin = std::make_unique<desktop::DesktopPlugin>(dataDir, desktop::PluginScript{});
  // The new plug-in has a default script, so the delay of 0.5 set above no longer applies, and its
  // answer is expected by second 1 of its own clock.
  auto again = NewClient();
  again->GetClientID();
  At(1);
  ASSERT_EQ(client->Lines().size(), 2u);
  EXPECT_EQ(client->Lines()[1], first);
  // The id is also read from the file itself, which ties the reported line to what is stored on
  // disk and not just to the earlier answer.
  std::ifstream stored(dataDir / desktop::ClientIdFile::kFile);
  std::string id;
  std::getline(stored, id);
  EXPECT_TRUE(desktop::ClientIdFile::IsValid(id));
  EXPECT_EQ(first, "OnGetClientID 1 " + id + " 1");
}

// Both folders are on one machine and in one process, so an id made only from the machine or the
// process would fail here.
TEST_F(DesktopPluginTest, AnotherInstallationGetsAnotherId) {
  EXPECT_NE(desktop::ClientIdFile::Get(dataDir / "a"), desktop::ClientIdFile::Get(dataDir / "b"));
}

TEST_F(DesktopPluginTest, AStoredIdThatIsNotOneIsReplaced) {
  std::filesystem::create_directories(dataDir);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Get reads it.
  std::ofstream(dataDir / desktop::ClientIdFile::kFile) << "00000000-advertising-id\n";
  std::string id = desktop::ClientIdFile::Get(dataDir);
  EXPECT_TRUE(desktop::ClientIdFile::IsValid(id));
  // A second Get returning the same id shows that the replacement was kept, not made afresh on
  // each call.
  EXPECT_EQ(desktop::ClientIdFile::Get(dataDir), id);
}

// One way for an answer to come, with the full list of lines the client should have seen at the
// end.
struct KnobCase {
  const char* name;
  desktop::CallKnob knob;
  Lines expected;
};

class KnobTest : public DesktopPluginTest, public ::testing::WithParamInterface<KnobCase> {};

TEST_P(KnobTest, TheReferrerAnswersAsItsKnobSays) {
  auto sdk = NewClient();
  plugin->script().calls["GetInstallRefferer"] = GetParam().knob;
  sdk->GetInstallRefferer(3);
  // Just before the delay is over, for example at 1.99 for a delay of 2.0, nothing may have come
  // yet.
  At(GetParam().knob.delay - 0.01);
  EXPECT_TRUE(client->Lines().empty());
  // Far beyond every delay in the cases, so a missing line means the answer never comes and a
  // second one has had time to arrive.
  At(100);
  EXPECT_EQ(client->Lines(), GetParam().expected);
}

const std::string kReferrer = "OnGetInstallRefferer utm_source=desktop&utm_medium=organic&store=3";
// The knob's values stand in the order delay, never, empty, twice. An empty answer is still a
// callback, so its line ends in the space before the missing text, while "never" leaves no line.
INSTANTIATE_TEST_SUITE_P(Knobs, KnobTest,
                         ::testing::Values(KnobCase{"late", {2.0, false, false, false}, {kReferrer}},
                                           KnobCase{"twice", {0.3, false, false, true}, {kReferrer, kReferrer}},
                                           KnobCase{"never", {0.3, true, false, false}, {}},
                                           KnobCase{"empty", {0.3, false, true, false}, {"OnGetInstallRefferer "}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DesktopPluginTest, NetworksInitialiseAsScriptedAndOnlyAGrantedOneFills) {
  plugin->script().networks["_FACEBOOK"].init = desktop::InitAnswer::Refused;
  plugin->script().networks["_FACEBOOK"].message = "no app id";
  plugin->script().networks["_APPLOVIN"].init = desktop::InitAnswer::Never;
  auto sdk = NewClient();
  // Networks go by number here and by name in the script: 4 gets the refusal written for
  // _FACEBOOK, and 7 the silence written for _APPLOVIN. 42 belongs to no network and is refused
  // with a message, not ignored.
  sdk->AddNetworkInit(3, "ca-app-1");
  sdk->AddNetworkInit(4, "");
  sdk->AddNetworkInit(7, "");
  sdk->AddNetworkInit(42, "");
  At(100);
  EXPECT_EQ(client->Lines(), (Lines{"OnAddNetworkInit 3 granted", "OnAddNetworkInit 4 refused no app id",
                                    "OnAddNetworkInit 42 refused no such network: 42"}));

  // The end of the class name picks the network, and an unknown ending gives a null ad unit, as
  // the last check shows.
  auto admob = plugin->NewAdUnit("ExampleBanner_ADMOB", unit, 1);
  auto facebook = plugin->NewAdUnit("ExampleInterstitial_FACEBOOK", unit, 1);
  admob->Load("banner-low", 0);
  // Both ads write to the same recorder, so the first load is answered before the second is asked
  // for; that fixes the order of the two lines.
  At(101);
  facebook->Load("inter-low", 0);
  At(102);
  EXPECT_EQ(unit->Lines(), (Lines{"OnLoaded", "OnFailedToLoad 6 network not initialised"}));
  EXPECT_EQ(plugin->NewAdUnit("ExampleBanner_NOPE", unit, 1), nullptr);
}

// The answers are used one per load and start again from the first when they run out: three are
// scripted, so the fourth load gets NoFill again. Moving the clock after each load keeps one
// answer from mixing with the next.
TEST_F(DesktopPluginTest, LoadsFollowTheScriptInTurn) {
  plugin->script().networks["_ADMOB"].loads = {desktop::LoadAnswer::NoFill, desktop::LoadAnswer::NetworkError,
                                               desktop::LoadAnswer::Fill};
  auto sdk = NewClient();
  sdk->AddNetworkInit(3, "");
  At(1);
  auto ad = plugin->NewAdUnit("ExampleInterstitial_ADMOB", unit, 1);
  for (int i = 0; i < 4; ++i) {
    ad->Load("id", 0);
    At(2 + i);
  }
  EXPECT_EQ(unit->Lines(), (Lines{"OnFailedToLoad 3 no fill", "OnFailedToLoad 2 network error", "OnLoaded",
                                  "OnFailedToLoad 3 no fill"}));
}

// A class name, which sets the kind of ad and its network, with the scripted end of its show and
// the callbacks that must follow.
struct ShowCase {
  const char* name;
  const char* className;
  desktop::ShowAnswer show;
  Lines expected;
};

class ShowTest : public DesktopPluginTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowTest, AShowEndsAsScripted) {
  plugin->script().networks["_IRON_SOURCE"].show = GetParam().show;
  // Second 4 lies within the five seconds of the show, and 1000 lies well past its end, so a timed
  // close has had its chance by the time the lines are read.
  plugin->script().networks["_IRON_SOURCE"].showSeconds = 5;
  auto ad = plugin->NewAdUnit(GetParam().className, unit, 1);
  ad->Show();
  At(4);
  At(1000);
  EXPECT_EQ(unit->Lines(), GetParam().expected);
}

// Only the reward ad reports OnRewarded, and does so before OnClosed. A banner has no timed close,
// and a failed show reports neither OnShowing nor OnClosed.
INSTANTIATE_TEST_SUITE_P(
    Shows, ShowTest,
    ::testing::Values(
        ShowCase{"interstitial",
                 "ExampleInterstitial_IRON_SOURCE",
                 desktop::ShowAnswer::Close,
                 {"OnShowing", "OnClosed", "OnDestroy"}},
        ShowCase{"reward",
                 "ExampleReward_IRON_SOURCE",
                 desktop::ShowAnswer::Close,
                 {"OnShowing", "OnRewarded", "OnClosed", "OnDestroy"}},
        ShowCase{"banner", "ExampleBanner_IRON_SOURCE", desktop::ShowAnswer::Close, {"OnShowing"}},
        ShowCase{
            "failure", "ExampleInterstitial_IRON_SOURCE", desktop::ShowAnswer::Fail, {"OnFailedToLoad 13 show failed"}},
        ShowCase{"neverCloses", "ExampleReward_IRON_SOURCE", desktop::ShowAnswer::NeverClose, {"OnShowing"}}),
    [](const auto& p) { return std::string(p.param.name); });

struct CloseCase {
  const char* name;
  const char* className;
  desktop::ShowAnswer show;
  bool shown;  // Show called before the close
  Lines expected;
};

class UserCloseTest : public DesktopPluginTest, public ::testing::WithParamInterface<CloseCase> {};

// The user's close (Hide) ends a full-screen ad once, and its timed close never comes after it.
TEST_P(UserCloseTest, TheUsersCloseEndsTheAdOnce) {
  plugin->script().networks["_IRON_SOURCE"].show = GetParam().show;
  plugin->script().networks["_IRON_SOURCE"].showSeconds = 5;
  auto ad = plugin->NewAdUnit(GetParam().className, unit, 1);
  EXPECT_FALSE(ad->DrawsItself());
  if (GetParam().shown) ad->Show();
  // Second 2 is before the timed close of the five-second show, so Hide comes while the ad is
  // still up. Going on to 1000 passes the moment of the timed close, and a second OnClosed would
  // then be in the list.
  At(2);
  ad->Hide();
  ad->Hide();  // a second tap on a closed ad closes nothing
  At(1000);
  EXPECT_EQ(unit->Lines(), GetParam().expected);
  // Hide is called on the test's thread, yet what it causes must be reported from another one.
  EXPECT_FALSE(unit->AnyOnMainThread());
}

// A reward ad closed at second 2 gives no OnRewarded, unlike one that runs its full time. Hide
// also ends an ad that would never close by itself, and adds nothing for a banner, a failed show
// or an ad not shown.
INSTANTIATE_TEST_SUITE_P(
    Closes, UserCloseTest,
    ::testing::Values(CloseCase{"interstitial",
                                "ExampleInterstitial_IRON_SOURCE",
                                desktop::ShowAnswer::Close,
                                true,
                                {"OnShowing", "OnClosed", "OnDestroy"}},
                      CloseCase{"rewardClosedEarly",
                                "ExampleReward_IRON_SOURCE",
                                desktop::ShowAnswer::Close,
                                true,
                                {"OnShowing", "OnClosed", "OnDestroy"}},
                      CloseCase{"neverClosesByItself",
                                "ExampleInterstitial_IRON_SOURCE",
                                desktop::ShowAnswer::NeverClose,
                                true,
                                {"OnShowing", "OnClosed", "OnDestroy"}},
                      CloseCase{"banner", "ExampleBanner_IRON_SOURCE", desktop::ShowAnswer::Close, true, {"OnShowing"}},
                      CloseCase{"failedShow",
                                "ExampleInterstitial_IRON_SOURCE",
                                desktop::ShowAnswer::Fail,
                                true,
                                {"OnFailedToLoad 13 show failed"}},
                      CloseCase{"notShown", "ExampleInterstitial_IRON_SOURCE", desktop::ShowAnswer::Close, false, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DesktopPluginTest, AfterDestroyAWellBehavedNetworkIsQuietAndALateOneStillAnswers) {
  plugin->script().networks["_APPLOVIN"].late = true;
  auto sdk = NewClient();
  sdk->AddNetworkInit(3, "");
  sdk->AddNetworkInit(7, "");
  At(1);
  auto quiet = plugin->NewAdUnit("ExampleInterstitial_ADMOB", unit, 1);
  auto late = plugin->NewAdUnit("ExampleInterstitial_APPLOVIN", unit, 1);
  // The clock stays at 1 from here to At(10), so both loads are destroyed before time moves on. As
  // the two ads share a recorder, the single OnLoaded means that just one of them answered.
  quiet->Load("a", 0);
  late->Load("b", 0);
  quiet->Destroy();
  late->Destroy();
  late.reset();  // the caller let go as well: the answer still comes, to a receiver that is kept
  At(10);
  EXPECT_EQ(unit->Lines(), Lines{"OnLoaded"});
}

// Destroy ends the ad, not the object: the banner that the SDK destroys after its time loads again.
TEST_F(DesktopPluginTest, ALoadAfterDestroyAnswersWhileTheDestroyedLoadStaysQuiet) {
  auto sdk = NewClient();
  sdk->AddNetworkInit(3, "");
  At(1);
  auto banner = plugin->NewAdUnit("ExampleBanner_ADMOB", unit, 1);
  banner->Load("a", 0);
  banner->Destroy();
  // Two loads were asked for with the same id. If Destroy did not silence the first for good, the
  // list would hold OnLoaded twice.
  banner->Load("a", 0);
  At(10);
  EXPECT_EQ(unit->Lines(), Lines{"OnLoaded"});
}

// The client is made before the first resize, as it has to report both: 1 for 720 by 1280 and 3
// for 1280 by 720. The request for portrait then repeats 3, since the window is still wide.
TEST_F(DesktopPluginTest, AWindowThatTurnsPortraitReportsTheNewOrientation) {
  auto sdk = NewClient();
  eng::Screen::SetSize(720, 1280);
  eng::Screen::SetSize(1280, 720);
  sdk->ChangeOrientation(eng::Screen::kPortrait);  // a desktop cannot turn: it reports what the window is
  At(1);
  EXPECT_EQ(client->Lines(), (Lines{"OnChangeOrientation 1", "OnChangeOrientation 3", "OnChangeOrientation 3"}));
}

TEST_F(DesktopPluginTest, TheCameraCheckAnswersTheScriptedButton) {
  plugin->script().camera = 1;
  auto sdk = NewClient();
  sdk->CheckPermissionCamera();
  At(1);
  EXPECT_EQ(client->Lines(), Lines{"OnCheckPermissionCamera 1"});
}

TEST_F(DesktopPluginTest, AfterQuitAndShutdownNothingAnswers) {
  auto sdk = NewClient();
  sdk->GetClientID();
  plugin->Shutdown();  // the answer due was dropped with the threads
  // The client may still be called after Shutdown, and At must return although the threads have
  // ended.
  sdk->CheckPermissionCamera();
  At(10);
  auto quitting = NewClient();
  EXPECT_TRUE(client->Lines().empty());
  quitting->AppQuit();
  quitting->GetClientID();
  EXPECT_TRUE(client->Lines().empty());
}

// 90 at 1280 by 720 becomes 180 when both sides double.
TEST_F(DesktopPluginTest, BannerHeightScalesWithTheWindow) {
  auto sdk = NewClient();
  eng::Screen::SetSize(1280, 720);
  EXPECT_FLOAT_EQ(sdk->BannerGetHeight(), 90);
  eng::Screen::SetSize(2560, 1440);
  EXPECT_FLOAT_EQ(sdk->BannerGetHeight(), 180);
  // The screen size is static and outlives the test, so it is put back for the tests that follow.
  eng::Screen::SetSize(1280, 720);
}

}  // namespace
