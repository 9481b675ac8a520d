/*
 * Checks how TOrvex_Scenario::Read turns JSON text into nested queues, rules and creative blocks.
 * Each row expects either an equal record or the start of an error that names the path to the bad
 * member, such as Q[0].R[0].L. A refused text must also be logged once and leave the caller's
 * record alone. The first-run texts of dbLocal go through the same reader, each wrapped as a
 * scenario of one queue.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/LogCapture.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/Records/TOrvex_Scenario.h"

namespace {

// Starts from a default record, so a row spells out only the members that differ from it.
TOrvex_Scenario With(const std::function<void(TOrvex_Scenario&)>& change) {
  TOrvex_Scenario s;
  change(s);
  return s;
}

// The one rule that each first-run text holds: network 3, limit -1 and price 2, with only the show
// time differing between kinds.
TRules AdMob(int32_t showTime) {
  TRules r;
  r.A = 3;
  r.L = -1;
  r.S = showTime;
  r.P = 2;
  return r;
}

struct Case {
  const char* what;
  std::string json;
  std::string error;  // the start of the reader's error; empty when it reads
  TOrvex_Scenario expected{};
};

// Y, C, I, T and D occur both in the rule and in its block, with different texts, so a mix-up of
// the two levels would show.
const char* kFull = R"({"Q":[{"A":3,"R":[{"U":17,"A":0,"L":5,"V":2,"S":12,"P":1,
  "B":[{"Y":"cr-1","C":"c/1","S":"s/1.png","I":"i/1.png","V":"v/1.mp4","T":"Title","D":"Desc"}],
  "T":"Top","D":"Top desc","I":"top.png","C":"top/click","Y":"gt-9","iP":1,"iB":0,"R":4}]}]})";

// The reader is lax about names and strict about types. Unknown members are skipped, and so is
// "u", since case counts; a known member of the wrong type refuses the whole text, even the unused
// R. A bare queue has no Q at its top, so it reads as a scenario without queues.
std::vector<Case> Cases() {
  return {
      {"every member", kFull, "", With([](TOrvex_Scenario& s) {
         // Filled by position: U, A, L, V, S, P, the blocks of B, then T, D, I, C, Y, iP, iB and
         // R. A member added in between shifts the values after it.
         TRules r{17,
                  0,
                  5,
                  2,
                  12,
                  1,
                  {{"cr-1", "c/1", "s/1.png", "i/1.png", "v/1.mp4", "Title", "Desc"}},
                  "Top",
                  "Top desc",
                  "top.png",
                  "top/click",
                  "gt-9",
                  1,
                  0,
                  4};
         s.Q = {{3, {r}}};
       })},
      {"a single queue is no scenario", dbLocal::kFirstBannerRules, "", TOrvex_Scenario{}},
      {"no queues", "{}", "", TOrvex_Scenario{}},
      {"missing members keep their defaults", R"({"Q":[{},{"A":2,"R":[{}]}]})", "", With([](TOrvex_Scenario& s) {
         s.Q = {{}, {2, {TRules{}}}};
       })},
      {"unknown members are ignored", R"({"Q":[{"A":1,"X":[null],"R":[{"u":"x","UU":1,"B":[{"Z":2}]}]}],"E":5})", "",
       With([](TOrvex_Scenario& s) {
         TRules r;
         r.B = {TBlock{}};
         s.Q = {{1, {r}}};
       })},
      {"32-bit edges", R"({"Q":[{"A":-2147483648,"R":[{"U":2147483647}]}]})", "", With([](TOrvex_Scenario& s) {
         TRules r;
         r.U = INT32_MAX;
         s.Q = {{INT32_MIN, {r}}};
       })},
      {"a rule id above 32 bits", R"({"Q":[{"R":[{"U":2147483648}]}]})",
       "Q[0].R[0].U: expected a 32-bit integer, got 2147483648"},
      {"a fraction in a limit", R"({"Q":[{"R":[{"L":1.5}]}]})", "Q[0].R[0].L: expected a 32-bit integer, got 1.5"},
      {"a kind as text", R"({"Q":[{"A":"0"}]})", "Q[0].A: expected a 32-bit integer, got string"},
      {"queues as an object", R"({"Q":{}})", "Q: expected an array, got object"},
      {"rules as null", R"({"Q":[{"R":null}]})", "Q[0].R: expected an array, got null"},
      {"a block's creative id as a number", R"({"Q":[{"R":[{"B":[{},{"Y":7}]}]}]})",
       "Q[0].R[0].B[1].Y: expected a string, got 7"},
      {"a game-top flag as a boolean", R"({"Q":[{"R":[{"iP":true}]}]})",
       "Q[0].R[0].iP: expected a 32-bit integer, got boolean"},
      {"the unused R as text", R"({"Q":[{"R":[{"R":"x"}]}]})", "Q[0].R[0].R: expected a 32-bit integer, got string"},
      {"a title as a number", R"({"Q":[{"R":[{"T":1}]}]})", "Q[0].R[0].T: expected a string, got 1"},
      {"not an object", "[]", "not a JSON object"},
      {"the empty text", "", "invalid JSON"},
      {"cut short", R"({"Q":[{"A":0,)", "invalid JSON"},
  };
}

TEST(TOrvex_Scenario, ReadsOrRefusesEachCase) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    test::LogCapture log;
    // A refused text must leave what the record held.
    TOrvex_Scenario read = c.error.empty() ? TOrvex_Scenario{} : With([](TOrvex_Scenario& s) { s.Q = {{9, {}}}; });
    eng::RecordStatus status = TOrvex_Scenario::Read(c.json, read);
    if (c.error.empty()) {
      EXPECT_TRUE(status.ok) << status.error;
      EXPECT_EQ(read, c.expected);
    } else {
      EXPECT_FALSE(status.ok);
      // rfind from position 0 can match only at the start, so the rest of the message is left
      // open.
      EXPECT_EQ(status.error.rfind(c.error, 0), 0u) << status.error;
      EXPECT_EQ(read.Q.size(), 1u);  // left as it was
      EXPECT_EQ(log.Count("TOrvex_Scenario: " + c.error), 1) << log.text();
    }
  }
}

TEST(TOrvex_Scenario, TheFirstRunScenariosReadAsOneAdMobRuleEach) {
  const std::vector<std::pair<const char*, TQueueAdUnit>> defaults{
      {dbLocal::kFirstBannerRules, {0, {AdMob(38)}}},
      {dbLocal::kFirstInterstitialRules, {1, {AdMob(3)}}},
      {dbLocal::kFirstRewardRules, {2, {AdMob(30)}}},
  };
  for (const auto& [text, queue] : defaults) {
    // Stored as a single queue, read as the one queue of a scenario.
    TOrvex_Scenario s;
    ASSERT_TRUE(TOrvex_Scenario::Read(std::string(R"({"Q":[)") + text + "]}", s).ok) << text;
    EXPECT_EQ(s.Q, std::vector<TQueueAdUnit>{queue}) << text;
  }
}

}  // namespace
