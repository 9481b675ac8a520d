/*
 * Runs the bridge between a scripted plug-in and the development backend, frame by frame. A test
 * scripts the plug-in's answers or the backend's faults, makes a call on the bridge and steps
 * frames until the answer, or the watchdog that stands in for it, has come. Results are read from
 * the requests the backend received, the plug-in's trace lines, the crash reports and the vectors
 * that the bridge's targets fill. A script entry has to be set before the call it concerns.
 */
#include <fstream>

#include "engine/platform/Screen.h"
#include "plugin/ClientIdFile.h"
#include "sdk/Bridge/BridgeFixture.h"
#include "sdk/Bridge/TSDK.h"
#include "sdk/Platforms/Platform.h"

namespace {

using Lines = std::vector<std::string>;

class TSDKTest : public test::BridgeFixture {};

TEST_F(TSDKTest, TheFirstBackendRequestGoesOnceThePluginsClientIdHasCome) {
  plugin->script().calls["GetClientID"].delay = 0.5;
  UseFacade([](VivuriDevSettings& f) { f.m_interstitialIsUse = f.m_rewardIsUse = false; });
  CreateBridge();
  bridge().GetClientID();
  // Stops four frames short of the scripted delay, so the empty id and the missing request show
  // that the start waits for the answer.
  Frames(FramesOf(0.5) - 4);
  EXPECT_EQ(DevInfo::_this()->_CLIENT_ID(), "");
  EXPECT_TRUE(RequestsTo("/api/init").empty());

  ASSERT_TRUE(FramesUntil([] { return !RequestsTo("/api/init").empty(); }));
  std::string id = desktop::ClientIdFile::Get(dataDir);
  EXPECT_EQ(DevInfo::_this()->_CLIENT_ID(), id);
  auto init = RequestsTo("/api/init");
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(Field(init[0], "GAID"), id);
  // The fixture turns all four kinds on and this test turns interstitial and reward off, which
  // leaves banner (0) and game top (3).
  EXPECT_EQ(Field(init[0], "AdTypeList"), "0,3");
  EXPECT_EQ(Field(init[0], "ResetQueue"), "1");
  ASSERT_TRUE(FramesUntil([this] { return !inits.empty(); }));
  // The onInit target writes the kind's number, a colon and the text. "-2:" takes three
  // characters, so anything longer means that the text was not empty.
  EXPECT_EQ(inits[0].substr(0, 3), "-2:");  // handed back with the kind _SELECT
  EXPECT_GT(inits[0].size(), 3u);           // the backend's answer itself
}

// One combination of switches. A kind's number is its position among the four fields, so banner
// and game top alone give "0,3".
struct KindsCase {
  bool banner, interstitial, reward, gameTop;
  const char* list;
};

class KindListTest : public test::BridgeFixture, public ::testing::WithParamInterface<KindsCase> {};

TEST_P(KindListTest, TheInitRequestNamesTheKindsInUse) {
  const KindsCase& c = GetParam();
  UseFacade([&c](VivuriDevSettings& f) {
    f.m_bannerIsUse = c.banner;
    f.m_interstitialIsUse = c.interstitial;
    f.m_rewardIsUse = c.reward;
    f.m_gameTopIsUse = c.gameTop;
  });
  // No bridge is created here: the list comes from the settings alone.
  EXPECT_EQ(TSDK::AdKindList(), c.list);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindListTest,
                         ::testing::Values(KindsCase{true, true, true, true, "0,1,2,3"},
                                           KindsCase{true, false, false, true, "0,3"},
                                           KindsCase{false, false, true, false, "2"},
                                           KindsCase{false, false, false, false, ""}));

TEST_F(TSDKTest, AClientIdThatNeverComesTakesThePathOfAnEmptyOneAfterItsWatchdog) {
  // With the plug-in silent, only the watchdog can move the start on.
  plugin->script().calls["GetClientID"].never = true;
  CreateBridge();
  bridge().GetClientID();
  Frames(FramesOf(TSDK::kClientIdWait) - 4);
  EXPECT_TRUE(crashes.reports.empty());
  EXPECT_TRUE(RequestsTo("/api/init").empty());
  // The assertion also guards the [0] below, which needs at least one request.
  ASSERT_TRUE(FramesUntil([] { return !RequestsTo("/api/init").empty(); }, FramesOf(TSDK::kClientIdWait)));
  ExpectOneError("DevInfo.OnCreate 401", "_clientId.Length = 0");
  EXPECT_EQ(Field(RequestsTo("/api/init")[0], "GAID"), "(absent)");  // an empty field is not sent
}

TEST_F(TSDKTest, AnIdAfterTheWatchdogAndASecondIdAreDropped) {
  // The watchdog fires first and starts the backend with an empty id; five seconds later the
  // plug-in's answer comes, twice. The run ends one second after that, so both late answers fall
  // inside it.
  plugin->script().calls["GetClientID"].delay = TSDK::kClientIdWait + 5;
  plugin->script().calls["GetClientID"].twice = true;
  CreateBridge();
  bridge().GetClientID();
  Frames(FramesOf(TSDK::kClientIdWait + 6));
  ASSERT_TRUE(Settle());
  // Without proof that both answers reached the main thread, the single request below would say
  // nothing about dropping them.
  EXPECT_EQ(CountLine("callback OnGetClientID main"), 2u);  // both came
  EXPECT_EQ(RequestsTo("/api/init").size(), 1u);            // the watchdog's start only
  EXPECT_EQ(DevInfo::_this()->_CLIENT_ID(), "");
}

TEST_F(TSDKTest, ADoubledClientIdStartsTheBackendOnce) {
  plugin->script().calls["GetClientID"].twice = true;
  CreateBridge();
  bridge().GetClientID();
  Frames(FramesOf(1));
  ASSERT_TRUE(Settle());
  // Runs past the moment the watchdog was due. Had the first answer left it armed, the empty-id
  // error or a second init request would show below.
  Frames(FramesOf(TSDK::kClientIdWait));  // and its watchdog stays quiet
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CountLine("callback OnGetClientID worker"), 2u);
  EXPECT_EQ(RequestsTo("/api/init").size(), 1u);
  EXPECT_TRUE(crashes.reports.empty());
}

TEST_F(TSDKTest, EveryCallAndCallbackIsTracedWithTheThreadItCameFrom) {
  CreateBridge();
  bridge().GetClientID();
  bridge().CheckPermissionCamera([](EButtonResponse::E) {});
  Frames(FramesOf(1));
  Lines lines = PluginLines();
  // A callback is traced twice, on the worker thread where the plug-in makes it and again on the
  // main thread when it is handed over. The referrer call stands between the two main-thread lines
  // because it follows from handling the client id.
  Lines expected{"call ClientSDK",
                 "call GetClientID",
                 "call CheckPermissionCamera",
                 "callback OnGetClientID worker",
                 "callback OnCheckPermissionCamera worker",
                 "callback OnGetClientID main",
                 "call GetInstallRefferer",
                 "callback OnCheckPermissionCamera main"};
  // A shorter trace must stop the test here, since the range below would run past its end.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + long(expected.size())), expected);
}

TEST_F(TSDKTest, TheReferrerIsAskedAtEveryStartUntilTheInstallReportWentThrough) {
  ASSERT_TRUE(dbLocal::_this()->_firstStart());
  CreateBridge();
  bridge().GetClientID();
  ASSERT_TRUE(FramesUntil([] { return !RequestsTo("/api/install").empty(); }));
  // The backend has the request before its answer is handled, and the first-start flag changes
  // only on delivery, so the exchange has to finish before the flag is read.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Field(RequestsTo("/api/install")[0], "UtmRaw"), "utm_source=desktop&utm_medium=organic&store=0");
  EXPECT_FALSE(dbLocal::_this()->_firstStart());

  // The next start of this installation does not ask.
  trace.clear();
  // Trace and requests are both emptied, so the count below covers the second start alone.
  backend().ClearRequests();
  bridge().GetInstallRefferer();
  Frames(FramesOf(1));
  EXPECT_EQ(CountLine("call GetInstallRefferer"), 0u);
}

TEST_F(TSDKTest, AReferrerThatWasNotDeliveredIsAskedForAgainAndADoubleIsReportedOnce) {
  // A hundred failing answers are more than this test uses up, so no report goes through and the
  // first-start flag stays set.
  backend().SetFault("/api/install", {{"fault", "status"}, {"status", 500}, {"times", 100}});
  plugin->script().calls["GetInstallRefferer"].twice = true;
  CreateBridge();
  bridge().GetInstallRefferer();
  Frames(FramesOf(1));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CountLine("callback OnGetInstallRefferer main"), 2u);
  EXPECT_TRUE(dbLocal::_this()->_firstStart());
  size_t reports = RequestsTo("/api/install").size();
  EXPECT_GE(reports, 1u);
  bridge().GetInstallRefferer();  // the next start
  Frames(FramesOf(1));
  // The trace was not cleared in between: one call from each start makes two.
  EXPECT_EQ(CountLine("call GetInstallRefferer"), 2u);
}

// The answer is the text the fixture's onAddNetworkInit target writes, such as "_ADMOB granted";
// an empty one means that the target is not called at all.
struct NetworkCase {
  int32_t store;
  EAdNetworkType::E network;
  bool askesPlugin;
  const char* answer;
};

class AddNetworkInitTest : public test::BridgeFixture, public ::testing::WithParamInterface<NetworkCase> {};

TEST_P(AddNetworkInitTest, ByStore) {
  const NetworkCase& c = GetParam();
  UseFacade([&c](VivuriDevSettings& f) { f.me_storeType = c.store; });
  AdUnitsAndroid ids;
  ids.m_admobAds.m_AppId = "ca-app-pub-1";
  AdUnitsDummyAndroid dummy;
  Platform::SetAdUnitsData(&ids, &dummy);
  CreateBridge();
  bridge().AddNetworkInit(c.network);
  // Read before a frame is stepped, so only an answer given inside AddNetworkInit itself counts.
  // _EXCHANGE is granted that way, while _ADMOB on Google Play has to wait for the plug-in.
  bool immediate = !networks.empty();
  Frames(FramesOf(1));
  EXPECT_EQ(CountLine("call AddNetworkInit"), c.askesPlugin ? 1u : 0u);
  EXPECT_EQ(immediate, !c.askesPlugin && std::string(c.answer) != "");
  EXPECT_EQ(networks, std::string(c.answer).empty() ? Lines{} : Lines{c.answer});
  if (c.askesPlugin && c.network == EAdNetworkType::_ADMOB) {
    auto lines = TraceOf("plugin");
    auto call =
        std::find_if(lines.begin(), lines.end(), [](const auto& j) { return j.value("call", "") == "AddNetworkInit"; });
    ASSERT_NE(call, lines.end());
    EXPECT_EQ((*call)["appId"], "ca-app-pub-1");
  }
}

// The store decides for _ADMOB and _HUADS: each is refused on the spot where the other is passed
// to the plug-in. _EXCHANGE and _GAME_OFFERS are granted without asking it, and _ERROR gets no
// answer.
INSTANTIATE_TEST_SUITE_P(
    Stores, AddNetworkInitTest,
    ::testing::Values(NetworkCase{EStoreType::_GOOGLE_PLAY, EAdNetworkType::_ADMOB, true, "_ADMOB granted"},
                      NetworkCase{EStoreType::_AMAZON, EAdNetworkType::_ADMOB, true, "_ADMOB granted"},
                      NetworkCase{EStoreType::_HUAWEI, EAdNetworkType::_ADMOB, false, "_ADMOB refused"},
                      NetworkCase{EStoreType::_GOOGLE_PLAY, EAdNetworkType::_HUADS, false, "_HUADS refused"},
                      NetworkCase{EStoreType::_HUAWEI, EAdNetworkType::_HUADS, true, "_HUADS granted"},
                      NetworkCase{EStoreType::_HUAWEI, EAdNetworkType::_IRON_SOURCE, true, "_IRON_SOURCE granted"},
                      NetworkCase{EStoreType::_GOOGLE_PLAY, EAdNetworkType::_EXCHANGE, false, "_EXCHANGE granted"},
                      NetworkCase{EStoreType::_HUAWEI, EAdNetworkType::_GAME_OFFERS, false, "_GAME_OFFERS granted"},
                      NetworkCase{EStoreType::_GOOGLE_PLAY, EAdNetworkType::_ERROR, false, ""}));

TEST_F(TSDKTest, ANetworkThatNeverAnswersIsRefusedWithTimeoutByItsWatchdog) {
  plugin->script().networks["_APPLOVIN"].init = desktop::InitAnswer::Never;
  CreateBridge();
  bridge().AddNetworkInit(EAdNetworkType::_APPLOVIN);
  Frames(FramesOf(TSDK::kNetworkInitWait) - 4);
  EXPECT_TRUE(networks.empty());
  // The steps above ended four frames early, so ten more frames let the watchdog fire at most six
  // frames late.
  ASSERT_TRUE(FramesUntil([this] { return !networks.empty(); }, 10));
  EXPECT_EQ(networks, Lines{"_APPLOVIN refused"});
  ASSERT_EQ(crashes.reports.size(), 1u);
  EXPECT_EQ(crashes.reports[0], (test::CrashReport{"warn", "TSDK", "OnAddNetworkInit", "_APPLOVIN= False", "timeout"}));
}

TEST_F(TSDKTest, APluginWarningIsForwardedAndTheAnswerHandledOnceEvenWhenDoubled) {
  plugin->script().networks["_ADMOB"].init = desktop::InitAnswer::Refused;
  plugin->script().networks["_ADMOB"].message = "app id missing";
  plugin->script().calls["AddNetworkInit"].twice = true;
  CreateBridge();
  bridge().AddNetworkInit(EAdNetworkType::_ADMOB);
  // Waiting past the watchdog's time shows that neither the doubled answer nor the watchdog adds a
  // second entry.
  Frames(FramesOf(TSDK::kNetworkInitWait + 1));
  EXPECT_EQ(networks, Lines{"_ADMOB refused"});
  ASSERT_EQ(crashes.reports.size(), 1u);
  EXPECT_EQ(crashes.reports[0],
            (test::CrashReport{"warn", "TSDK", "OnAddNetworkInit", "_ADMOB= False", "app id missing"}));
}

TEST_F(TSDKTest, AnImmediateAnswerMayAskForTheNextNetworkFromInsideItsCallback) {
  TSDK::Targets t;
  t.onAddNetworkInit = [this](EAdNetworkType::E n, bool) {
    networks.push_back(EAdNetworkType::ToString(EAdNetworkType::GetName(n)));
    // Asks for the next network while the first AddNetworkInit is still on the stack, so the
    // bridge must stand being re-entered from its own callback. No frame is stepped: both answers
    // come within the outer call.
    if (n == EAdNetworkType::_CROSS_PROMOTION) TSDK::_this()->AddNetworkInit(EAdNetworkType::_EXCHANGE);
  };
  TSDK::Create(std::move(t));
  bridge().AddNetworkInit(EAdNetworkType::_CROSS_PROMOTION);
  EXPECT_EQ(networks, (Lines{"_CROSS_PROMOTION", "_EXCHANGE"}));
}

TEST_F(TSDKTest, ACameraCheckWaitingDropsASecondOneAndItsWatchdogAnswersNo) {
  plugin->script().calls["CheckPermissionCamera"].never = true;
  CreateBridge();
  std::vector<int> first, second;
  bridge().CheckPermissionCamera([&first](EButtonResponse::E r) { first.push_back(r); });
  bridge().CheckPermissionCamera([&second](EButtonResponse::E r) { second.push_back(r); });
  Frames(FramesOf(TSDK::kCameraWait) - 4);
  EXPECT_TRUE(first.empty());
  // Eight frames lead from four before the watchdog's time to four after it.
  Frames(8);
  EXPECT_EQ(first, std::vector<int>{EButtonResponse::_NO});
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(CountLine("call CheckPermissionCamera"), 1u);

  // The next check is asked again, and the plug-in's answer is taken.
  plugin->script().calls["CheckPermissionCamera"] = {};
  plugin->script().camera = EButtonResponse::_YES;
  bridge().CheckPermissionCamera([&second](EButtonResponse::E r) { second.push_back(r); });
  Frames(FramesOf(1));
  // The dropped check left this vector empty, so the one _YES belongs to the third check and shows
  // that the watchdog made room for it.
  EXPECT_EQ(second, std::vector<int>{EButtonResponse::_YES});
}

TEST_F(TSDKTest, TheWindowTurningReachesTheViewsRootOnTheMainThread) {
  CreateBridge();
  eng::Screen::SetSize(720, 1280);
  Frames(FramesOf(1));
  // Each size gets frames of its own, so two separate turns are reported: portrait for 720 by
  // 1280, then landscape.
  eng::Screen::SetSize(1280, 720);
  Frames(FramesOf(1));
  EXPECT_EQ(orientations, (std::vector<int32_t>{eng::Screen::kPortrait, eng::Screen::kLandscape}));
  EXPECT_EQ(CountLine("callback OnChangeOrientation main"), 2u);
}

TEST_F(TSDKTest, BannerHeightIsAFractionOfTheScreenAndZeroWithoutAScreen) {
  CreateBridge();
  eng::Screen::SetSize(1280, 720);
  // 90 of 720 pixels is 0.125.
  EXPECT_FLOAT_EQ(bridge().BannerGetHeight(), 90.0f / 720);
  eng::Screen::SetSize(1280, 0);  // minimised
  EXPECT_EQ(bridge().BannerGetHeight(), 0.0f);
  EXPECT_EQ(bridge().BannerGetHeightExtra(EGravity::TOP), 0.0f);
  // The size is set through a static call and not kept in the fixture, so it is put back for
  // whatever runs next.
  eng::Screen::SetSize(1280, 720);
}

TEST_F(TSDKTest, QuittingReportsTheSessionTellsThePluginAndQuits) {
  ThreadTimer::Create();
  CreateBridge();
  bridge().AppQuit();
  // The quit request is already set when AppQuit returns, yet the session report still needs the
  // frames stepped below.
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_EQ(CountLine("call AppQuit"), 1u);
  ASSERT_TRUE(FramesUntil([] { return !RequestsTo("/api/session").empty(); }));
  // No frame ran between creating the timer and quitting, hence zero seconds.
  EXPECT_EQ(Field(RequestsTo("/api/session")[0], "TimerSec"), "0");
}

}  // namespace

namespace {

// The plug-in's data folder sits under a file, so the id cannot be kept.
class UnwritableFolderTest : public test::BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    // A plain file stands where the path needs a folder, so the data folder below it cannot be
    // made.
    std::ofstream(dataDir / "not-a-folder") << "x";
    // The runtime lets go of the old plug-in and the engine detaches it before the assignment
    // destroys it. The new one is attached before it is installed.
    contract::PluginRuntime::Install(nullptr);
    plugin->Detach();
    plugin = std::make_unique<desktop::DesktopPlugin>(dataDir / "not-a-folder" / "data", desktop::PluginScript{});
    plugin->Attach(*engine);
    contract::PluginRuntime::Install(plugin.get());
  }
};

TEST_F(UnwritableFolderTest, ThePluginsCrashReportReachesTheBackendAndTheStartGoesOn) {
  CreateBridge();
  bridge().GetClientID();
  // The crash report goes through the queue and the init request goes directly, so both are
  // awaited without assuming an order.
  ASSERT_TRUE(FramesUntil([] { return !RequestsTo("/report").empty() && !RequestsTo("/api/init").empty(); }));
  auto report = RequestsTo("/report")[0];
  EXPECT_EQ(Field(report, "Details"), "desktop plug-in: ClientIdFile");
  // rfind from position 0 gives 0 only when the text starts with this phrase; what follows it is
  // left unchecked.
  EXPECT_EQ(Field(report, "Report").rfind("cannot keep the client id in ", 0), 0u) << Field(report, "Report");
  EXPECT_EQ(CountLine("callback OnCrashReport main"), 1u);
  EXPECT_NE(Field(RequestsTo("/api/init")[0], "GAID"), "(absent)");  // an id for this run all the same
}

}  // namespace

TEST_F(TSDKTest, AdMediationReachesTheBridgeThroughItsSeam) {
  EXPECT_EQ(IAdsBridge::mi_this, nullptr);  // the fixture's reset cleared the last test's
  CreateBridge();
  // Creating the bridge is the only step between the two checks, so that step is what fills the
  // seam.
  EXPECT_EQ(IAdsBridge::mi_this, static_cast<IAdsBridge*>(&bridge()));
}
