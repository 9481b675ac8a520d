/*
 * Tests how scenario answers become ad rules. CreateRulesInScenario is run on one queue at a time,
 * comparing the rules as text and the 401 reports, with a separate test for the caps on rules and
 * creatives. ParseScenario is run on whole answers, where a text that does not read is replaced by
 * the stored scenarios of the kinds in use. Both need the facade set up first, because its
 * settings decide which networks and kinds are kept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/net/RecordReader.h"
#include "sdk/Ads/AdsFixture.h"
#include "sdk/Ads/RuleText.h"
#include "sdk/Net/Records/TOrvex_Scenario.h"

namespace test {
namespace {

using Texts = std::vector<std::string>;

// One row of the rule building test. The settings start from AllOn(), and change, when set, edits
// them before the facade is made.
struct BuildCase {
  const char* what;
  std::string queue;  // one TQueueAdUnit
  Texts rules;
  std::vector<std::string> reports;  // the 401 messages, in order
  std::function<void(VivuriDevSettings&)> change = nullptr;
};

// Joins count copies of a rule with commas and no brackets, ready to stand inside a JSON array.
std::string Rules(int count, const std::string& rule) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + rule;
  return out;
}

// Numbers the creatives so a test can tell which were kept: Blocks(2) gives {"Y":"b0"},{"Y":"b1"}.
std::string Blocks(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += std::string(i ? "," : "") + R"({"Y":"b)" + std::to_string(i) + R"("})";
  return out;
}

// In kinds 0 to 2, a network 0 rule becomes one rule per creative and other networks give one
// each: U 5 with two creatives plus U 6 make three, and the limit of 2 on U 6 does not double it.
// Kind 3 is built another way: network 3, limit 0 and price 7 are all ignored, the entry gets id
// -1, and its texts come from the rule itself, so the S and V of the block do not appear.
std::vector<BuildCase> BuildCases() {
  const std::string cross = "_CROSS_PROMOTION id=5 S=9 P=2 L=1 V=0";
  return {
      {"two creatives of network 0 and an outside rule with limit 2, in order",
       R"({"A":0,"R":[{"U":5,"A":0,"L":3,"V":2,"S":9,"P":0,"B":[
           {"Y":"a","C":"c/a","S":"s/a","I":"i/a","V":"v/a","T":"Ta","D":"Da"},{"Y":"b"}]},
         {"U":6,"A":3,"L":2,"V":1,"S":38,"P":1}]})",
       {cross + " [a c/a s/a i/a v/a Ta Da 00]", cross + " [b       00]", "_ADMOB id=6 S=38 P=1 L=2 V=1"},
       {}},
      {"limit 0 never becomes a rule; unlimited does",
       R"({"A":1,"R":[{"U":1,"A":4,"L":0,"S":3,"P":2},{"U":2,"A":4,"L":-1,"S":3,"P":2}]})",
       {"_FACEBOOK id=2 S=3 P=2 L=-1 V=0"},
       {}},
      {"network 9 outside the game top, and networks outside 0..9, are dropped",
       R"({"A":0,"R":[{"U":1,"A":9,"L":1},{"U":2,"A":10,"L":1},{"U":3,"A":-1,"L":1},{"U":4,"A":8,"L":1,"P":0}]})",
       {"_IRON_SOURCE id=4 S=0 P=0 L=1 V=0"},
       {}},
      {"a switched-off network makes no rules",
       R"({"A":2,"R":[{"U":1,"A":7,"L":1,"P":2},{"U":2,"A":0,"L":1,"B":[{"Y":"x"}]},{"U":3,"A":5,"L":1,"P":2}]})",
       {"_ENGINE_ADS id=3 S=0 P=2 L=1 V=0"},
       {},
       [](VivuriDevSettings& s) { s.m_isAppLovin = s.m_isCrossPromotion = false; }},
      {"a cross-promotion rule without creatives makes none", R"({"A":0,"R":[{"U":1,"A":0,"L":1,"B":[]}]})", {}, {}},
      {"a price outside 0..2 skips the rule, reported once for the queue",
       R"({"A":0,"R":[{"U":1,"A":3,"L":1,"P":3},{"U":2,"A":3,"L":1,"P":-1},{"U":3,"A":3,"L":1,"P":0}]})",
       {"_ADMOB id=3 S=0 P=0 L=1 V=0"},
       {"queue 0: 2 rules with a price outside 0..2 skipped"}},
      {"the game top: one entry per rule, whatever its network and limit",
       R"({"A":3,"R":[{"U":4,"A":3,"L":0,"S":9,"P":7,"Y":"g","C":"c","I":"i","T":"T","D":"D","iP":1,"iB":1,
           "B":[{"S":"s","V":"v"}]}]})",
       {"_GAME_OFFERS id=-1 S=0 P=0 L=-1 V=0 [g c  i  T D 11]"},
       {}},
      {"the game top without game offers is empty",
       R"({"A":3,"R":[{"U":4,"Y":"g"}]})",
       {},
       {},
       [](VivuriDevSettings& s) { s.m_isGameOffers = false; }},
  };
}

class TOrvex_ScenarioRulesTest : public AdsFixture, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(TOrvex_ScenarioRulesTest, BuildsTheRulesOfOneQueue) {
  const BuildCase& c = GetParam();
  VivuriDevSettings settings = AllOn();
  if (c.change) c.change(settings);
  Facade(settings);
  TQueueAdUnit queue;
  ASSERT_TRUE(eng::RecordReader::Parse(c.queue, queue, "TQueueAdUnit").ok);
  EXPECT_EQ(RuleTexts(TOrvex_Scenario::CreateRulesInScenario(queue)), c.rules);
  // The source and code are checked report by report, the messages as a whole list, so a missing,
  // extra or misplaced report fails too.
  std::vector<std::string> reports;
  for (const CrashReport& r : crashes.reports) {
    EXPECT_EQ(r.className + "." + r.methodName + " " + r.code, "TOrvex_Scenario.CreateRulesInScenario 401");
    reports.push_back(r.message);
  }
  EXPECT_EQ(reports, c.reports);
}

INSTANTIATE_TEST_SUITE_P(Cases, TOrvex_ScenarioRulesTest, ::testing::ValuesIn(BuildCases()),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

class TOrvex_ScenarioCapsTest : public AdsFixture {};

TEST_F(TOrvex_ScenarioCapsTest, RulesPerQueueAndCreativesPerRuleAreCapped) {
  Facade();
  // The cap is 1024, so this sends 1030 rules and expects the last 6 to be dropped with one
  // report.
  const int over = int(TOrvex_Scenario::kRulesPerQueueMax) + 6;
  TQueueAdUnit many;
  ASSERT_TRUE(
      eng::RecordReader::Parse(R"({"A":1,"R":[)" + Rules(over, R"({"A":3,"L":1,"P":1})") + "]}", many, "TQueueAdUnit")
          .ok);
  EXPECT_EQ(TOrvex_Scenario::CreateRulesInScenario(many).size(), TOrvex_Scenario::kRulesPerQueueMax);
  ExpectOneError("TOrvex_Scenario.CreateRulesInScenario 401", "queue 1: 1030 rules, only the first 1024 are read");

  // ExpectOneError below is about the second queue, so the report of the first must go.
  crashes.reports.clear();
  // The first rule gets 65 creatives, one too many, and the second gets 2. The cap counts per
  // rule, so 64 + 2 = 66 rules come out and the second rule begins at index 64.
  const int blocks = int(TOrvex_Scenario::kBlocksPerRuleMax) + 1;
  TQueueAdUnit wide;
  ASSERT_TRUE(eng::RecordReader::Parse(R"({"A":0,"R":[{"A":0,"L":1,"B":[)" + Blocks(blocks) + "]}," +
                                           R"({"A":0,"L":1,"B":[)" + Blocks(2) + "]}]}",
                                       wide, "TQueueAdUnit")
                  .ok);
  RuleList rules = TOrvex_Scenario::CreateRulesInScenario(wide);
  ASSERT_EQ(rules.size(), TOrvex_Scenario::kBlocksPerRuleMax + 2);
  EXPECT_EQ(rules[63]->GetRuleCrossData()->_tambroAdId(), "b63");
  EXPECT_EQ(rules[64]->GetRuleCrossData()->_tambroAdId(), "b0");  // the next rule's first
  ExpectOneError("TOrvex_Scenario.CreateRulesInScenario 401",
                 "queue 0: 1 rules with more than 64 creatives, only their first 64 are read");
}

// One row of the ParseScenario test. isDefault goes in and marks a parse that is not worth a
// report; isDefaults is expected back and tells that the stored scenarios were taken.
struct ParseCase {
  const char* what;
  EAdUnitType::E kind;
  std::string json;
  bool isDefault;
  Texts queues;  // "kind:rules" of each queue taken
  bool isDefaults;
  const char* report;  // the 402's method and message start; "" for none
};

// An answer that reads is used as it is, even when it holds no queues. One that does not read
// gives the stored queues, one rule each, for banner and interstitial alike, whichever of the two
// was asked for. The game top has nothing stored, so a refusal there yields neither queues nor the
// flag.
std::vector<ParseCase> ParseCases() {
  return {
      {"kinds 0..3 in use are taken in order; kind 4 and a kind switched off are not",
       EAdUnitType::_SELECT,
       R"({"Q":[{"A":3,"R":[]},{"A":4,"R":[{}]},{"A":2,"R":[{}]},{"A":0,"R":[{},{}]}]})",
       false,
       {"3:0", "0:2"},
       false,
       ""},
      {"a readable answer without queues yields none", EAdUnitType::_SELECT, "{}", false, {}, false, ""},
      {"an empty answer for all kinds: the stored banner and interstitial, reward switched off",
       EAdUnitType::_SELECT,
       "",
       false,
       {"0:1", "1:1"},
       true,
       "ParseScenario : _SELECT|"},
      {"an unreadable banner answer also falls back to the stored scenarios in use",
       EAdUnitType::_BANNER,
       "[1,2]",
       false,
       {"0:1", "1:1"},
       true,
       "ParseScenario : _BANNER|"},
      {"the game top has no stored scenario",
       EAdUnitType::_GAME_TOP,
       "{\"Q\":7}",
       false,
       {},
       false,
       "ParseScenario : _GAME_TOP|"},
      {"a default parse is not reported", EAdUnitType::_INTERSTITIAL, "", true, {"0:1", "1:1"}, true, ""},
  };
}

class TOrvex_ScenarioParseTest : public AdsFixture, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(TOrvex_ScenarioParseTest, TakesTheQueuesInUseOrTheStoredDefaults) {
  const ParseCase& c = GetParam();
  VivuriDevSettings settings = AllOn();
  // With reward off, kind 2 must be missing both from the queues of an answer and from the stored
  // defaults.
  settings.m_rewardIsUse = false;
  Facade(settings);
  LogCapture errors;
  TOrvex_Scenario::Queues queues = TOrvex_Scenario::ParseScenario(c.kind, c.json, c.isDefault);
  // Only an answer worth its report is an error in the log.
  EXPECT_EQ(errors.empty(), std::string(c.report).empty()) << errors.text();
  Texts got;
  // Kind and number of rules: a queue of kind 0 with two rules becomes 0:2.
  for (const TQueueAdUnit& q : queues.list) got.push_back(std::to_string(q.A) + ":" + std::to_string(q.R.size()));
  EXPECT_EQ(got, c.queues);
  EXPECT_EQ(queues.isDefaults, c.isDefaults);
  if (std::string(c.report).empty()) {
    EXPECT_TRUE(crashes.reports.empty());
    return;
  }
  ASSERT_EQ(crashes.reports.size(), 1u);
  const CrashReport& r = crashes.reports[0];
  EXPECT_EQ(r.className + " " + r.code, "TOrvex_Scenario 402");
  // The bar closes the method name, which makes the comparison exact; the kind asked for is part
  // of that name.
  EXPECT_EQ(r.methodName + "|", c.report);
  // The message gives the length of the refused text, 5 for [1,2].
  EXPECT_NE(r.message.find(" :: _json.count = " + std::to_string(c.json.size())), std::string::npos) << r.message;
}

INSTANTIATE_TEST_SUITE_P(Cases, TOrvex_ScenarioParseTest, ::testing::ValuesIn(ParseCases()),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

// Only the stored interstitial text is cut short, so kinds 0 and 2 still come back in order. The
// default parse itself stays quiet, but a stored text that does not read gets its own 401.
TEST_F(TOrvex_ScenarioCapsTest, AStoredDefaultThatDoesNotReadIsReportedAndSkipped) {
  Facade();
  dbLocal* store = static_cast<dbLocal*>(dbLocal::_this());
  store->SetScenarioRules(EAdUnitType::_INTERSTITIAL, "{\"A\":");
  TOrvex_Scenario::Queues queues = TOrvex_Scenario::ParseScenario(EAdUnitType::_REWARD, "", true);
  ASSERT_EQ(queues.list.size(), 2u);
  EXPECT_EQ(queues.list[0].A, 0);
  EXPECT_EQ(queues.list[1].A, 2);
  ExpectOneError("TOrvex_Scenario.ParseScenario 401", "stored Interstitial scenario: ");
}

}  // namespace
}  // namespace test
