// Every operation of the backend client against the development backend's
// record of what arrived: path, method, authorisation query, headers, and the
// form fields in their order, empty ones left out.

#include <gtest/gtest.h>

#include <regex>

#include "sdk/Net/NetFixture.h"
#include "sdk/TambroEntry.h"

namespace test {
namespace {

constexpr int kStepsBefore = 10;                                // the operations run at 10/64 s of game time
// 10 steps of 1/64 s are 0.15625 s, or 156250 microseconds. It has to change together with
// kStepsBefore or the fixture's step.
constexpr const char* kTime = "156250";                         // that time in microseconds
constexpr const char* kAuthQuery = "id=dev-account&token=***";  // the backend masks the token

// A field whose value is machine-dependent (device name, language) is absent when empty.
void Add(Fields& f, const std::string& name, const std::string& value) {
  if (!value.empty()) f.emplace_back(name, value);
}

// The fields that the forms in this table begin with. The client id here, and the 14 and 42 in the
// helpers below, are the values the fixture hands to DevInfo in SetUp.
Fields Default() { return {{"Bundle", "com.toothyzoo.test"}, {"GAID", "client-1"}, {"GaidType", "1"}, {"OSint", "0"}}; }

// The form shared by init and the scenario request. It is put together in pieces because the
// machine-dependent fields may be missing, while those around them must keep their order.
Fields Mediation(const std::string& kind, const std::string& reset) {
  const IDevInfo& d = *DevInfo::_this();
  Fields f = Default();
  f.insert(f.end(), {{"Test", "1"},
                     {"SDKVerC", "6.1.5.2"},
                     {"BundleVer", "42"},
                     {"H", "720"},
                     {"W", "1280"},
                     {"ScreenOrientation", "3"}});
  Add(f, "Lang", d._DEVICE_LANGUAGE());
  f.emplace_back("OSV", "14");
  Add(f, "Make", d._MAKE());
  Add(f, "Model", d._MODEL());
  f.insert(f.end(), {{"AdTypeId", kind}, {"ResetQueue", reset}});
  return f;
}

// The form shared by the ad events. The ad id has its place after the price level and is left out
// when empty; fields of a single event follow at the end, added with Plus.
Fields AdEvent(const std::string& network, const std::string& price, const std::string& adId, const std::string& kind) {
  Fields f = Default();
  f.insert(f.end(), {{"AdNetworkId", network}, {"AdPriceLevel", price}});
  Add(f, "TambroAdId", adId);
  f.insert(f.end(), {{"BundleVer", "42"}, {"AdTypeId", kind}, {"T", kTime}, {"SDKVerC", "6.1.5.2"}});
  return f;
}

Fields Crash(const std::string& details, const std::string& report) {
  const IDevInfo& d = *DevInfo::_this();
  Fields f = Default();
  f.insert(f.end(), {{"SDKVerC", "6.1.5.2"}, {"OSV", "14"}});
  Add(f, "Make", d._MAKE());
  Add(f, "Model", d._MODEL());
  f.insert(f.end(), {{"BundleVer", "42"}, {"Details", details}, {"Report", report}, {"T", kTime}});
  return f;
}

Fields Plus(Fields f, const Fields& more) {
  f.insert(f.end(), more.begin(), more.end());
  return f;
}

// One row of the table: a call, and the request it must cause. The expected fields are a function
// and not a value because the table is built before any test runs, while Mediation and Crash read
// the DevInfo that SetUp creates.
struct Operation {
  const char* name;
  std::function<void(NetRequest&, DL_OnReceive)> call;
  std::function<Fields()> fields;
  // It has to match the whole path, so /api/init does not match the mirror's
  // /stat/init/0/dev-account.
  const char* path;  // a regular expression
  const char* method = "POST";
  bool auth = true;
  bool gzip = false;
  bool answered = false;            // the handler gets a non-empty answer
  const char* faultPath = nullptr;  // answered with 500 first (the mirror row)
};

void PrintTo(const Operation& op, std::ostream* os) { *os << op.name; }

// Values outside the enums; the network and the kind must both arrive as -99, not as 42 or -1.
const EAdNetworkType::E kUnknownNetwork = static_cast<EAdNetworkType::E>(42);
const EAdUnitType::E kNoKind = static_cast<EAdUnitType::E>(-1);

const Operation kOperations[] = {
    {"InstallWithReferrer", [](NetRequest& n, DL_OnReceive) { n.OnInstallRefferer("utm_source=store&x=1"); },
     [] {
       // The value contains = and &, yet arrives as one field, so it has to be encoded in the
       // form.
       return Plus(Default(), {{"SDKVerC", "6.1.5.2"}, {"UtmRaw", "utm_source=store&x=1"}});
     },
     "/api/install"},
    {"InstallWithoutReferrer", [](NetRequest& n, DL_OnReceive) { n.OnInstallRefferer(""); },
     [] {
       // An empty referrer still reports the install, only without the UtmRaw field.
       return Plus(Default(), {{"SDKVerC", "6.1.5.2"}});
     },
     "/api/install"},
    {"Init", [](NetRequest& n, DL_OnReceive h) { n.OrvexInit(h, EAdUnitType::_BANNER, "0,1,2,3", true); },
     [] {
       // The banner kind goes out as 0 and a true reset as 1; the list of kinds is passed on as
       // given, after the common fields.
       return Plus(Mediation("0", "1"), {{"AdTypeList", "0,1,2,3"}});
     },
     "/api/init", "POST", true, true, true},
    {"InitMirror", [](NetRequest& n, DL_OnReceive h) { n.OrvexInit(h, EAdUnitType::_REWARD, "2", false); },
     [] { return Fields{}; }, "/stat/init/0/dev-account", "GET", false, true, true, "/api/init"},
    {"ScenarioOfNoKind", [](NetRequest& n, DL_OnReceive h) { n.OrvexScenarioGet(h, kNoKind, false); },
     [] { return Mediation("-99", "0"); }, "/api/gs", "POST", true, true, true},
    {"SessionTime", [](NetRequest& n, DL_OnReceive) { n.SendSessionTime(125); },
     [] {
       return Plus(Default(), {{"OSV", "14"}, {"BundleVer", "42"}, {"TimerSec", "125"}, {"SDKVerC", "6.1.5.2"}});
     },
     "/api/session"},
    {"Loaded",
     [](NetRequest& n, DL_OnReceive) { n.SendEventLoaded(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, ""); },
     [] { return AdEvent("3", "2", "", "0"); }, "/api/ETAdLoaded"},
    {"LoadFailed",
     [](NetRequest& n, DL_OnReceive) {
       n.SendEventLoadFailed(EAdNetworkType::_TAMBRO_ADVERTISING, EAdUnitType::_INTERSTITIAL, 1, "ad-7", 3);
     },
     [] {
       return Plus(AdEvent("2", "1", "ad-7", "1"), {{"ErrorType", "3"}});
     },
     "/api/ETLoadFailed"},
    {"ShowingOfUnknownNetwork",
     [](NetRequest& n, DL_OnReceive) { n.SendEventShowing(kUnknownNetwork, EAdUnitType::_REWARD, 0, 17, "ad-8"); },
     [] {
       // A price level of 0 is sent as 0: only empty texts are left out, not zeros.
       return Plus(AdEvent("-99", "0", "ad-8", "2"), {{"RuleId", "17"}});
     },
     "/api/ETShow"},
    {"ShowError",
     [](NetRequest& n, DL_OnReceive) {
       // This call takes the price level and the ad id before the kind, unlike the other ad
       // events.
       n.SendEventShowingError(EAdNetworkType::_FACEBOOK, 1, "", EAdUnitType::_GAME_TOP, "no fill & more");
     },
     [] {
       // Unlike in a crash report, the & in the error text is kept as it is.
       return Plus(AdEvent("4", "1", "", "3"), {{"Error", "no fill & more"}});
     },
     "/api/ETShowError"},
    {"Click",
     [](NetRequest& n, DL_OnReceive) {
       n.SendEventClick(EAdNetworkType::_CROSS_PROMOTION, EAdUnitType::_GAME_LIST, 2, 5, "ad-9");
     },
     [] {
       return Plus(AdEvent("0", "2", "ad-9", "4"), {{"RuleId", "5"}});
     },
     "/api/ETClick"},
    {"Rewarded", [](NetRequest& n, DL_OnReceive h) { n.SendEventRewarded(h, EAdNetworkType::_ADMOB, 2, 11, "", true); },
     [] {
       // The call takes no kind; the client fills in 2, the number that the reward kind has in the
       // other events. A true last argument becomes RewardIgnore 1.
       return Plus(AdEvent("3", "2", "", "2"), {{"RuleId", "11"}, {"RewardIgnore", "1"}});
     },
     "/api/ETReward", "POST", true, false, true},
    {"RateApp", [](NetRequest& n, DL_OnReceive h) { n.SendRateAppResult(h, ERateAppResult::_REDIRECT, 5); },
     [] {
       return Plus(
           Default(),
           {{"BundleVer", "42"}, {"T", kTime}, {"SDKVerC", "6.1.5.2"}, {"RuleId", "-1"}, {"AdPriceLevel", "3"}});
     },
     "/api/ETRateApp", "POST", true, false, true},
    {"CrashError", [](NetRequest& n, DL_OnReceive) { n.CrashError("Orvex", "OnInit", "401", "bad & broken"); },
     [] { return Crash("U_SDK: Orvex: OnInit: ???", "401: bad $ broken"); }, "/report"},
    {"CrashWarnWithoutCode", [](NetRequest& n, DL_OnReceive) { n.CrashWarn("TSDK", "OnAddNetworkInit", "", "late"); },
     [] { return Crash("U_SDK: TSDK: OnAddNetworkInit: !!!", "late"); }, "/report"},
    {"CrashReport", [](NetRequest& n, DL_OnReceive) { n.SendCrashReport("my details", "a&b&c"); },
     [] { return Crash("my details", "a$b$c"); }, "/report"},
    {"EventsBatch",
     [](NetRequest& n, DL_OnReceive) {
       // The record is added before the stream starts, waits in the list, and goes out with the
       // first batch after SetEventsUID.
       n.AddEvents("level", "start", "bear", 2.5f);
       n.SetEventsUID(nullptr, "stream-9");
     },
     [] {
       // D holds the whole batch as one JSON array and is compared as text, so the order of the
       // keys within a record counts too.
       return Plus(Default(), {{"BundleVer", "42"},
                               {"Uid", "stream-9"},
                               {"D", R"([{"U0":"level","U1":"start","U2":"bear","U3":"2.5","T":1766550000123}])"}});
     },
     "/ev0[12]/api/events", "POST", false},
};

class NetRequestFieldsTest : public NetFixture, public ::testing::WithParamInterface<Operation> {};

TEST_P(NetRequestFieldsTest, ArrivesWithItsFieldsInOrder) {
  const Operation& op = GetParam();
  // Set before the call so that the first address refuses and the client has to turn to the
  // mirror, the request this row checks.
  if (op.faultPath) backend().SetFault(op.faultPath, {{"fault", "status"}, {"status", 500}});
  Steps(kStepsBefore);
  std::vector<std::string> answers;
  // The handler is offered to every row, but the calls that take none ignore it, and for those the
  // list must stay empty.
  op.call(net(), [&answers](std::string text, std::any) { answers.push_back(std::move(text)); });

  const std::regex path(op.path);
  nlohmann::json request;
  // Settle alone would not do: the events batch starts only after its period, with nothing in
  // flight until then. Waiting for a match with no request running covers that and the move to the
  // mirror. If several requests match, the last one is kept.
  ASSERT_TRUE(StepUntil([&] {
    if (inFlight()) return false;
    for (const auto& r : RequestsTo(""))
      if (std::regex_match(r["path"].get<std::string>(), path)) request = r;
    return !request.is_null();
  })) << "no request to "
      << op.path;
  ASSERT_TRUE(Settle());

  EXPECT_EQ(request["method"], op.method);
  // Rows without authorisation must arrive with an empty query, so the token goes neither to the
  // mirror nor to the events shards.
  EXPECT_EQ(request["query"], op.auth ? kAuthQuery : "");
  // The lists are compared as a whole: a missing, extra or misplaced field fails the row.
  EXPECT_EQ(FieldsOf(request), op.fields());
  std::string encoding = "(none)";
  for (const auto& [name, value] : request["headers"].items())
    if (strcasecmp(name.c_str(), "Accept-Encoding") == 0) encoding = value.get<std::string>();
  EXPECT_EQ(encoding, op.gzip ? "gzip" : "(none)");
  if (op.answered) {
    // Exactly one answer: in the mirror row the refused first request must not reach the handler
    // as well.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(nlohmann::json::accept(answers[0])) << answers[0];
  } else {
    EXPECT_TRUE(answers.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(AllOperations, NetRequestFieldsTest, ::testing::ValuesIn(kOperations),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(NetRequestFieldsTest, ARatingAboveChildrenAddsYearOfBirthAndGender) {
  CreateClient(Account(EContentRating::_TEEN));
  Steps(kStepsBefore);
  net().OrvexScenarioGet(nullptr, EAdUnitType::_INTERSTITIAL, true);
  ASSERT_TRUE(Settle());
  auto requests = RequestsTo("/api/gs");
  ASSERT_EQ(requests.size(), 1u);
  // The two fields come after the common ones. The interstitial kind and the true reset both
  // arrive as 1.
  EXPECT_EQ(FieldsOf(requests[0]), Plus(Mediation("1", "1"), {{"YOB", "0"}, {"Gender", "O"}}));
}

TEST_F(NetRequestFieldsTest, AnAddressWithATrailingSlashAndAnAccountToEncode) {
  // CreateClient takes only an account, and this test needs another base address too, so the
  // fixture's client is removed by hand and Create is called directly.
  delete NetRequest::mc_this;
  NetRequest::mc_this = nullptr;
  NetRequest::Create(host, NetAccount{"dev account&x", DevBackend::kToken, false, EContentRating::_CHILDREN},
                     Addresses(backend().url() + "/"));
  net().SendSessionTime(3);
  net().OrvexInit(nullptr, EAdUnitType::_BANNER, "0", false);
  // Three requests are expected: the session, the init and its fallback to the mirror.
  ASSERT_TRUE(StepUntil([] { return RequestsTo("").size() >= 3 && inFlight() == 0; }));
  auto session = RequestsTo("/api/session");
  ASSERT_EQ(session.size(), 1u);  // no "//api/session"
  // The space becomes %20 and the & becomes %26; left as it is, the & would end the id and start a
  // parameter named x.
  EXPECT_EQ(session[0]["query"], "id=dev%20account%26x&token=***");
  // The refused init falls back to the mirror, the account a single path segment.
  EXPECT_EQ(RequestsTo("/stat/init/0/dev%20account%26x").size(), 1u);
}

}  // namespace
}  // namespace test
