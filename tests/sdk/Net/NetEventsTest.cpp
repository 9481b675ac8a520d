// The events channel against the development backend: what a batch carries,
// what an answer removes, the caps, and the pause after failed batches.

#include <gtest/gtest.h>

#include <regex>

#include "engine/LogCapture.h"
#include "sdk/Net/NetFixture.h"

namespace test {
namespace {

constexpr int kPeriodFrames = 352;  // 5.5 s in frames of 1/64 s

class NetEventsTest : public NetFixture {
 protected:
  // The collector answers every batch with this Result (on both shards).
  void AnswerResult(const nlohmann::json& result) {
    // The channel picks one of the two shards at random when it starts, so the answer is set on
    // both to hold whichever was picked.
    for (const char* shard : {"/ev01/api/events", "/ev02/api/events"})
      backend().SetFault(shard, {{"fault", "events_result"}, {"result", result}});
  }
  void FailBatches() {
    for (const char* shard : {"/ev01/api/events", "/ev02/api/events"})
      backend().SetFault(shard, {{"fault", "status"}, {"status", 500}});
  }
  // The index is both the name and the value, so a test can tell from the names which records were
  // removed and which are left.
  void Add(int i) { net().AddEvents("e" + std::to_string(i), "sub", "", float(i)); }
  // The channel holds its records as JSON texts; U0 is the field with the name. The list order is
  // kept, which lets the tests check which end was removed or dropped.
  std::vector<std::string> HeldNames() const {
    std::vector<std::string> names;
    for (const std::string& r : NetRequest::mc_this->events().records())
      names.push_back(nlohmann::json::parse(r)["U0"]);
    return names;
  }
  // Takes every recorded request and keeps those whose whole path is one of the two shards, oldest
  // first, so index 0 is the first batch sent.
  static std::vector<nlohmann::json> Batches() {
    std::vector<nlohmann::json> out;
    const std::regex shard("/ev0[12]/api/events");
    for (const auto& r : RequestsTo(""))
      if (std::regex_match(r["path"].get<std::string>(), shard)) out.push_back(r);
    return out;
  }
  const EventsChannel& events() const { return NetRequest::mc_this->events(); }
};

TEST_F(NetEventsTest, ThreeOfFiveSentLeaveTheLastTwoSentFirstAndTheTwoAddedMeanwhile) {
  // With 3 as the result the first three of the batch, e0 to e2, are removed. e3 and e4 stay at
  // the front, and e5 and e6, added during the request, stay behind them.
  AnswerResult(3);
  for (int i = 0; i < 5; ++i) Add(i);
  // A null handler is allowed. The records added before this call are kept and go out with the
  // first batch.
  net().SetEventsUID(nullptr, "stream");
  // This inFlight is the channel's own and counts the records in the batch being sent; the
  // fixture's inFlight, used by Settle, counts HTTP requests.
  ASSERT_TRUE(StepUntil([this] { return events().inFlight() == 5; }, kPeriodFrames + 5));
  Add(5);
  Add(6);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(HeldNames(), (std::vector<std::string>{"e3", "e4", "e5", "e6"}));
  auto lines = TraceOf("events");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["op"], "batch");
  EXPECT_EQ(lines[0]["n"], 5);
  EXPECT_EQ(lines[0]["held"], 5);
  EXPECT_EQ(lines[1]["op"], "removed");
  EXPECT_EQ(lines[1]["n"], 3);
  // Seven were held when the answer came, five sent and two added since; less the three removed
  // that leaves four.
  EXPECT_EQ(lines[1]["held"], 4);
  // The next batch, a period later, carries the four.
  ASSERT_TRUE(StepUntil([] { return Batches().size() == 2 && inFlight() == 0; }, kPeriodFrames + kNetFrames));
  EXPECT_EQ(nlohmann::json::parse(Field(Batches()[1], "D")).size(), 4u);
}

TEST_F(NetEventsTest, TextsWithQuotesAndBreaksArriveIntactAndTheBatchIsTaken) {
  // A quote, a backslash and a line break all have to be escaped in JSON, so a record put together
  // without escaping would not parse below.
  const std::string name = "say \"hi\"", sub = "back\\slash", extra = "line\nbreak";
  net().AddEvents(name, sub, extra, 0.1f);
  net().AddEvents("second", "", "", -2);
  net().SetEventsUID(nullptr, "");
  ASSERT_TRUE(StepUntil([] { return Batches().size() == 1 && inFlight() == 0; }, kPeriodFrames + kNetFrames));
  nlohmann::json batch = Batches()[0];
  // An empty uid goes out as 0, not as an empty or absent field.
  EXPECT_EQ(Field(batch, "Uid"), "0");
  nlohmann::json records = nlohmann::json::parse(Field(batch, "D"));
  ASSERT_EQ(records.size(), 2u);
  // The value travels as text in a short form: 0.1f arrives as 0.1 and not with the float's
  // further digits, and -2 has no decimal point.
  EXPECT_EQ(records[0], (nlohmann::json{{"U0", name}, {"U1", sub}, {"U2", extra}, {"U3", "0.1"}, {"T", kNowMs}}));
  EXPECT_EQ(records[1]["U3"], "-2");
  EXPECT_EQ(events().held(), 0u);  // the collector took both
}

TEST_F(NetEventsTest, TheListAndTheBatchAreCapped) {
  LogCapture warnings(eng::LogLevel::Warning);
  // The list takes 5000 records, e0 to e4999, and the last ten find it full.
  for (int i = 0; i < int(EventsChannel::kHeldMax) + 10; ++i) Add(i);
  EXPECT_EQ(events().held(), EventsChannel::kHeldMax);
  EXPECT_EQ(HeldNames().back(), "e4999");  // the newest are the ones dropped
  // Ten records were dropped but the warning came once, so a full list does not flood the log.
  EXPECT_EQ(warnings.Count("new records are dropped"), 1);
  net().SetEventsUID(nullptr, "u");
  ASSERT_TRUE(StepUntil([] { return Batches().size() == 1 && inFlight() == 0; }, kPeriodFrames + kNetFrames));
  // The batch takes the oldest 500, e0 to e499, which leaves 4500 with e500 in front; the record
  // added afterwards makes 4501.
  EXPECT_EQ(nlohmann::json::parse(Field(Batches()[0], "D")).size(), EventsChannel::kBatchMax);
  EXPECT_EQ(events().held(), EventsChannel::kHeldMax - EventsChannel::kBatchMax);
  EXPECT_EQ(HeldNames().front(), "e500");
  // With room again, a record is taken, and a new overflow is logged once more.
  Add(1);
  EXPECT_EQ(events().held(), EventsChannel::kHeldMax - EventsChannel::kBatchMax + 1);
}

struct ResultCase {
  const char* name;
  nlohmann::json fault;  // the collector's answer
  size_t held;           // of the 5 records sent
  const char* report;    // the crash report's text, "" for none
};

// GoogleTest finds this overload through the type's namespace and prints the case's name for the
// parameter instead of its raw bytes.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class NetEventsResultTest : public NetEventsTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(NetEventsResultTest, TheAnswerRemovesWhatItMayAndReportsTheRest) {
  const ResultCase& c = GetParam();
  for (const char* shard : {"/ev01/api/events", "/ev02/api/events"}) backend().SetFault(shard, c.fault);
  for (int i = 0; i < 5; ++i) Add(i);
  net().SetEventsUID(nullptr, "u");
  ASSERT_TRUE(StepUntil([] { return Batches().size() == 1; }, kPeriodFrames + kNetFrames));
  // The batch has only been recorded by now; its answer, and a crash report that the answer sets
  // off, still have to end before the list and the reports are checked.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(events().held(), c.held);
  auto reports = RequestsTo("/report");
  if (*c.report) {
    ASSERT_EQ(reports.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the code must come first and free text may follow.
    EXPECT_EQ(Field(reports[0], "Report").rfind(c.report, 0), 0u) << Field(reports[0], "Report");
  } else {
    EXPECT_TRUE(reports.empty());
  }
}

// Five records are sent in each case. Only a result from 0 to 5 can be a count of them: -2 removes
// none without a report, while 6 removes none and is reported as 402. An answer that is not JSON
// is reported as 401, and a plain HTTP failure is not reported at all.
const ResultCase kResults[] = {
    {"All", {{"fault", "events_result"}, {"result", 5}}, 0, ""},
    {"None", {{"fault", "events_result"}, {"result", 0}}, 5, ""},
    {"NegativeCountsAsNone", {{"fault", "events_result"}, {"result", -2}}, 5, ""},
    {"MoreThanSent", {{"fault", "events_result"}, {"result", 6}}, 5, "402: "},
    {"NotJson", {{"fault", "invalid_json"}}, 5, "401: "},
    {"Failed", {{"fault", "status"}, {"status", 500}}, 5, ""},
};
INSTANTIATE_TEST_SUITE_P(Answers, NetEventsResultTest, ::testing::ValuesIn(kResults),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(NetEventsTest, StartsOnceAndTheSecondCallIsNotAnswered) {
  int started = 0;
  // A true adds 1 and any call of the second handler would add 100, so a total of 1 means one
  // successful start and no second answer. No frame is stepped in between: the handler runs inside
  // the call.
  net().SetEventsUID([&started](bool ok) { started += ok; }, "first");
  net().SetEventsUID([&started](bool) { started += 100; }, "second");
  EXPECT_EQ(started, 1);
  EXPECT_EQ(events().uid(), "first");
}

TEST_F(NetEventsTest, TheShardIsOneOrTwoChosenPerRun) {
  std::set<std::string> urls;
  for (uint64_t seed = 0; seed < 16; ++seed) {
    eng::Random::Seed(seed);
    // The uid can be set only once per client, so each seed needs a new one. The set drops
    // repeats, and its equality below says that both shards turn up within 16 seeds and nothing
    // else does.
    CreateClient(Account(EContentRating::_CHILDREN));
    net().SetEventsUID(nullptr, "u");
    urls.insert(events().url());
  }
  EXPECT_EQ(urls, (std::set<std::string>{backend().url() + "/ev01/api/events", backend().url() + "/ev02/api/events"}));
}

TEST_F(NetEventsTest, FailedBatchesBackOffAndTheRecordsGoOnceTheCollectorIsBack) {
  FailBatches();
  Add(1);
  net().SetEventsUID(nullptr, "u");
  // A minute of play: a batch every 5.5 s would be 10 of them.
  for (int i = 0; i < 64 * 60; ++i) Step();
  ASSERT_TRUE(Settle());
  size_t tried = Batches().size();
  // At least three tries show that sending goes on after a failure, and at most six that the
  // pauses grow beyond the fixed period.
  EXPECT_GE(tried, 3u);
  EXPECT_LE(tried, 6u);
  EXPECT_EQ(events().held(), 1u);
  backend().ClearFaults();
  // The pause may have grown far beyond one period by now, so the bound is 240 s of game time.
  ASSERT_TRUE(StepUntil([this] { return events().held() == 0; }, 64 * 240 + kNetFrames));
  // After a success the period is 5.5 s again.
  Add(2);
  int frames = 0;
  // The successful batch was number tried + 1. The loop counts frames until the next one is
  // recorded and gives up after two periods, which would fail the check below.
  while (Batches().size() == tried + 1 && frames < 2 * kPeriodFrames) {
    Step();
    ++frames;
  }
  EXPECT_LE(frames, kPeriodFrames + 1);
}

}  // namespace
}  // namespace test
