// Which requests go at once and which wait: the queue of ad events and crash
// reports, its retries and their back-off, the session report holding the
// queue's start, and the init request's fallback to the static mirror.

#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/net/Gzip.h"
#include "sdk/Net/NetFixture.h"

namespace test {
namespace {

constexpr int kRetryFrames = 570;  // 8.9 s in frames of 1/64 s: the first frame whose summed time reaches it

class NetDispatchTest : public NetFixture {
 protected:
  void Click(int ruleId) { net().SendEventClick(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, ruleId, ""); }
  // Steps until the request in flight has ended; the frames it took.
  int FramesToEnd() {
    for (int i = 1; i <= kNetFrames; ++i) {
      Step();
      if (inFlight() == 0) return i;
    }
    return -1;
  }
  std::vector<std::string> RuleIdsSent() {
    std::vector<std::string> ids;
    for (const auto& r : RequestsTo("/api/ETClick")) ids.push_back(Field(r, "RuleId"));
    return ids;
  }
};

TEST_F(NetDispatchTest, AFailedReportIsSentAgainAfterTheRetryWaitAndTheNextFollowsAtOnce) {
  backend().SetFault("/api/ETClick", {{"fault", "status"}, {"status", 503}, {"times", 1}});
  Click(1);
  Click(2);
  EXPECT_EQ(inFlight(), 1u);  // one queued report at a time
  ASSERT_GT(FramesToEnd(), 0);
  EXPECT_EQ(net().queueSize(), 2u);
  EXPECT_EQ(FramesToNextStart(kRetryFrames + 5), kRetryFrames);
  // The retry succeeds, and the next report starts in the same frame.
  for (int i = 0; i < kNetFrames && RequestsTo("/api/ETClick").size() < 2; ++i) {
    size_t before = inFlight();
    Step();
    if (before == 1) {
      EXPECT_EQ(inFlight(), 1u) << "a gap between two queued reports";
    }
  }
  ASSERT_TRUE(Settle());
  EXPECT_EQ(RuleIdsSent(), (std::vector<std::string>{"1", "1", "2"}));
  EXPECT_EQ(net().queueSize(), 0u);
  std::vector<std::pair<std::string, int>> ops;
  for (const auto& r : TraceOf("report")) {
    EXPECT_EQ(r["kind"], "ETClick");
    ops.emplace_back(r["op"], r["queue"]);
  }
  EXPECT_EQ(ops, (std::vector<std::pair<std::string, int>>{{"queued", 1}, {"queued", 2}, {"sent", 1}, {"sent", 0}}));
}

TEST_F(NetDispatchTest, RepeatedFailuresBackOffWithJitterAndASuccessStartsAgainAt8_9s) {
  backend().SetFault("/api/ETClick", {{"fault", "status"}, {"status", 503}});
  Click(1);
  ASSERT_GT(FramesToEnd(), 0);
  // Waits before each retry: 8.9 s, then doubling with up to half taken off at random.
  int full = kRetryFrames;
  for (int retry = 1; retry <= 4; ++retry) {
    int frames = FramesToNextStart(2 * full + 5);
    if (retry == 1) {
      EXPECT_EQ(frames, kRetryFrames);
    } else {
      EXPECT_GE(frames, full / 2) << "retry " << retry;
      EXPECT_LE(frames, full + 1) << "retry " << retry;
    }
    ASSERT_GT(FramesToEnd(), 0);
    full *= 2;
  }
  backend().ClearFaults();
  ASSERT_GT(FramesToNextStart(full + 5), 0);
  ASSERT_GT(FramesToEnd(), 0);
  EXPECT_EQ(net().queueSize(), 0u);
  // After the success a new failure waits 8.9 s again.
  backend().SetFault("/api/ETClick", {{"fault", "status"}, {"status", 503}, {"times", 1}});
  Click(2);
  ASSERT_GT(FramesToEnd(), 0);
  EXPECT_EQ(FramesToNextStart(kRetryFrames + 5), kRetryFrames);
}

struct RefusalCase {
  const char* name;
  nlohmann::json fault;
  bool retried;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class NetRefusalTest : public NetDispatchTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(NetRefusalTest, RetriesWhatMayPassLaterAndDropsWhatNeverWill) {
  // Until cleared: curl repeats a request itself when a kept-alive connection dies under it.
  backend().SetFault("/api/ETClick", GetParam().fault);
  LogCapture warnings(eng::LogLevel::Warning);
  Click(1);
  Click(2);
  if (GetParam().retried) {
    ASSERT_GT(FramesToEnd(), 0);
    backend().ClearFaults();
    EXPECT_EQ(FramesToNextStart(kRetryFrames + 5), kRetryFrames);
    ASSERT_TRUE(StepUntil([this] { return inFlight() == 0 && RuleIdsSent().back() == "2"; }));
    // The refused tries of the head (curl may have made two of one), its retry, then the next report.
    std::vector<std::string> ids = RuleIdsSent();
    EXPECT_GE(std::count(ids.begin(), ids.end(), "1"), 2) << ids.size();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "2"), 1);
    EXPECT_EQ(warnings.Count("dropped"), 0);
  } else {
    ASSERT_TRUE(StepUntil([this] { return RuleIdsSent().size() == 2 && inFlight() == 0; }));
    EXPECT_EQ(RuleIdsSent(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(warnings.Count("the report is dropped"), 2);
    // Each refused head is dropped on the frame its answer came, and the next one starts on that frame.
    auto reports = TraceOf("report");
    auto http = TraceOf("http");
    ASSERT_EQ(reports.size(), 4u);
    ASSERT_EQ(http.size(), 4u);
    EXPECT_EQ(reports[2]["op"], "dropped");
    EXPECT_EQ(http[1]["op"], "end");
    EXPECT_EQ(http[2]["op"], "start");
    EXPECT_EQ(reports[2]["f"], http[1]["f"]);
    EXPECT_EQ(http[2]["f"], http[1]["f"]);
  }
  EXPECT_EQ(net().queueSize(), 0u);
}

const RefusalCase kRefusals[] = {
    {"BadRequest", {{"fault", "status"}, {"status", 400}}, false},
    {"NotFound", {{"fault", "status"}, {"status", 404}}, false},
    {"Gone", {{"fault", "status"}, {"status", 410}}, false},
    {"RequestTimeout", {{"fault", "status"}, {"status", 408}}, true},
    {"TooManyRequests", {{"fault", "status"}, {"status", 429}}, true},
    {"ServerError", {{"fault", "status"}, {"status", 500}}, true},
    {"Unavailable", {{"fault", "status"}, {"status", 503}}, true},
    {"ConnectionReset", {{"fault", "reset"}}, true},
    {"ClosedWithoutAnswer", {{"fault", "close"}}, true},
};
INSTANTIATE_TEST_SUITE_P(Statuses, NetRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(NetDispatchTest, TheQueueHoldsAt233AndDropsFurtherReportsAndCrashReports) {
  backend().SetFault("/api/ETClick", {{"fault", "delay"}, {"seconds", 30}});
  for (int i = 0; i < 240; ++i) Click(i);
  EXPECT_EQ(net().queueSize(), NetBase::kQueueMax);
  net().CrashError("Test", "Cap", "1", "lost");
  net().SendCrashReport("details", "lost too");
  EXPECT_EQ(net().queueSize(), NetBase::kQueueMax);
  auto reports = TraceOf("report");
  int queued = 0, dropped = 0;
  for (const auto& r : reports) {
    queued += r["op"] == "queued";
    dropped += r["op"] == "dropped";
    EXPECT_LE(r["queue"].get<int>(), 233);
  }
  EXPECT_EQ(queued, 233);
  EXPECT_EQ(dropped, 9);
  EXPECT_EQ(reports.back()["kind"], "report");
  EXPECT_EQ(reports.back()["op"], "dropped");
  EXPECT_EQ(reports.back()["queue"], 233);
  EXPECT_EQ(inFlight(), 1u);
}

TEST_F(NetDispatchTest, ASessionReportInFlightHoldsTheQueuesStartUntilItsAnswer) {
  backend().SetFault("/api/session", {{"fault", "delay"}, {"seconds", 0.3}, {"times", 1}});
  net().SendSessionTime(20);
  Click(1);
  EXPECT_EQ(net().queueSize(), 1u);
  // One request in flight all along: the report waits for the session's answer and starts on its frame.
  int frames = 0;
  while (inFlight() > 0 && frames < kNetFrames) {
    ASSERT_EQ(inFlight(), 1u) << "frame " << frames;
    Step();
    ++frames;
  }
  ASSERT_EQ(inFlight(), 0u);
  auto all = RequestsTo("");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]["path"], "/api/session");
  EXPECT_EQ(all[1]["path"], "/api/ETClick");
  EXPECT_EQ(net().queueSize(), 0u);
}

TEST_F(NetDispatchTest, ARunningQueueGoesOnWhileASessionReportIsInFlight) {
  Click(1);
  net().SendSessionTime(20);
  Click(2);
  EXPECT_EQ(inFlight(), 2u);  // the queue's head and the session report
  ASSERT_TRUE(Settle());
  EXPECT_EQ(RuleIdsSent(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(NetDispatchTest, AFailedSessionReportStartsTheQueueItHeldAfterTheRetryWait) {
  backend().SetFault("/api/session", {{"fault", "status"}, {"status", 500}});
  net().SendSessionTime(20);
  Click(1);
  ASSERT_GT(FramesToEnd(), 0);
  EXPECT_EQ(FramesToNextStart(kRetryFrames + 5), kRetryFrames);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(RequestsTo("/api/session").size(), 1u);  // not repeated
  EXPECT_EQ(RuleIdsSent(), (std::vector<std::string>{"1"}));
}

struct MirrorCase {
  const char* name;
  nlohmann::json initFault;    // null: the init request succeeds
  nlohmann::json mirrorFault;  // null: the mirror answers its copy
  size_t mirrorRequests;
  bool answered;  // the handler's text is a JSON answer (else "")
};

void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }

class NetMirrorTest : public NetDispatchTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(NetMirrorTest, TheInitHandlerIsCalledOnceWhateverComesBack) {
  const std::string mirrorPath = "/stat/init/0/dev-account";
  const MirrorCase& c = GetParam();
  if (!c.initFault.is_null()) backend().SetFault("/api/init", c.initFault);
  if (!c.mirrorFault.is_null()) backend().SetFault(mirrorPath, c.mirrorFault);
  std::vector<std::pair<std::string, std::any>> calls;
  net().OrvexInit([&calls](std::string text, std::any kind) { calls.emplace_back(std::move(text), kind); },
                  EAdUnitType::_INTERSTITIAL, "1", false);
  ASSERT_TRUE(Settle());
  Steps(60);  // nothing more comes
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(std::any_cast<EAdUnitType::E>(calls[0].second), EAdUnitType::_INTERSTITIAL);
  EXPECT_EQ(RequestsTo("/api/init").size(), 1u);
  auto mirror = RequestsTo(mirrorPath);
  ASSERT_EQ(mirror.size(), c.mirrorRequests);
  if (c.answered) {
    nlohmann::json answer = nlohmann::json::parse(calls[0].first);
    EXPECT_TRUE(answer.contains("G")) << calls[0].first;
  } else {
    EXPECT_EQ(calls[0].first, "");
  }
  if (!mirror.empty()) {
    EXPECT_EQ(mirror[0]["method"], "GET");
  }
}

const MirrorCase kMirrorCases[] = {
    {"InitAnswers", nullptr, nullptr, 0, true},
    {"InitGzipWithoutItsHeader", {{"fault", "gzip_no_header"}}, nullptr, 0, true},
    {"InitFailsMirrorAnswers", {{"fault", "status"}, {"status", 500}}, nullptr, 1, true},
    {"InitEmptyMirrorAnswers", {{"fault", "empty"}}, nullptr, 1, true},
    {"InitNotGzipMirrorAnswers", {{"fault", "plain"}}, nullptr, 1, true},
    {"BothFail", {{"fault", "status"}, {"status", 500}}, {{"fault", "status"}, {"status", 404}}, 1, false},
    {"MirrorEmpty", {{"fault", "status"}, {"status", 502}}, {{"fault", "empty"}}, 1, false},
    {"MirrorTruncated", {{"fault", "status"}, {"status", 503}}, {{"fault", "truncated_gzip"}}, 1, false},
};
INSTANTIATE_TEST_SUITE_P(Answers, NetMirrorTest, ::testing::ValuesIn(kMirrorCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(NetDispatchTest, ADirectRequestsHandlerGetsTheEmptyTextWhenItFails) {
  backend().SetFault("/api/gs", {{"fault", "status"}, {"status", 500}});
  backend().SetFault("/api/ETReward", {{"fault", "reset"}});
  std::vector<std::string> texts;
  auto keep = [&texts](std::string text, std::any) { texts.push_back(std::move(text)); };
  net().OrvexScenarioGet(keep, EAdUnitType::_BANNER, false);
  net().SendEventRewarded(keep, EAdNetworkType::_ADMOB, 1, 2, "", false);
  EXPECT_EQ(inFlight(), 2u);  // direct requests go together
  ASSERT_TRUE(Settle());
  EXPECT_EQ(texts, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(RequestsTo("/api/gs").size(), 1u);  // no retry
}

TEST_F(NetDispatchTest, AnInstallDeliveredIsStoredAndAFailedOneIsNot) {
  backend().SetFault("/api/install", {{"fault", "status"}, {"status", 500}, {"times", 1}});
  net().OnInstallRefferer("r");
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(dbLocal::_this()->_firstStart());
  EXPECT_EQ(RequestsTo("/api/install").size(), 1u);  // dropped, not retried
  net().OnInstallRefferer("r");
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(dbLocal::_this()->_firstStart());
}

}  // namespace
}  // namespace test
