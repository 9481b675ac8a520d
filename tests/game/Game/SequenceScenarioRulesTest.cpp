// The scene data's scenarios keep the rules the sequence tools rely on:
// fixed problem ids, lenders before borrowers, the scanner alone in its step
// with the spray after it, and the braces as the last step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Game/Builders/BuildData.h"

namespace {

using Json = nlohmann::json;

// An object without a class gives an empty name, which matches none of the rules below. An entry
// that is neither string nor object makes value throw.
std::string ClassOf(const Json& entry) { return entry.is_string() ? entry.get<std::string>() : entry.value("class", ""); }

struct Scenario {
  std::string name;
  std::vector<std::vector<std::string>> steps;     // tool classes per step
  std::vector<std::string> tools;                  // in numbering order
  std::vector<std::vector<std::string>> problems;  // by problem id
};

std::vector<Scenario> Scenarios() {
  std::vector<Scenario> out;
  Json data = build_data::LoadJson("Game/Scene/scenarios");
  for (const Json& s : data.value("scenarios", Json::array())) {
    Scenario sc;
    sc.name = s.value("name", "?");
    for (const Json& step : s.value("steps", Json::array())) {
      sc.steps.emplace_back();
      for (const Json& e : step) {
        sc.steps.back().push_back(ClassOf(e));
        // The flat list carries on over step borders, so steps of two tools and one tool are
        // numbered 0, 1 and 2. The rules on problem ids compare against these numbers.
        sc.tools.push_back(ClassOf(e));
      }
    }
    for (const Json& id : s.value("problems", Json::array())) {
      sc.problems.emplace_back();
      for (const Json& e : id) sc.problems.back().push_back(ClassOf(e));
    }
    out.push_back(sc);
  }
  return out;
}

// How many of `cls` come before problem id `id` (and before index `at` within it).
int CountBefore(const Scenario& s, const std::string& cls, size_t id, size_t at) {
  // Earlier ids are counted whole, the id itself only up to the given index. For problems [[X],
  // [Y, X]], asking for X at id 1, index 1 gives 1.
  int n = 0;
  for (size_t i = 0; i <= id && i < s.problems.size(); ++i)
    for (size_t j = 0; j < s.problems[i].size() && (i < id || j < at); ++j) n += s.problems[i][j] == cls;
  return n;
}

TEST(SequenceScenarioRules, EveryScenarioKeepsTheSequenceToolsRules) {
  auto scenarios = Scenarios();
  // Without this, empty scene data would pass, as the loop below would have nothing to check.
  ASSERT_FALSE(scenarios.empty());
  // Each pair is the borrower first, then its lender.
  const std::vector<std::pair<std::string, std::string>> borrowers = {
      {"C_ForcepcProblem", "C_SyringeProblem"}, {"C_NewZubProblem", "C_ForcepcProblem"}, {"C_WaddingProblem", "C_ScalpelProblem"}};
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    EXPECT_LE(s.problems.size(), s.tools.size()) << "a problem id without its tool";
    for (size_t i = 0; i < s.tools.size(); ++i) {
      const std::string& t = s.tools[i];
      if (t == "C_NewZub" || t == "C_Breket") {
        // Numbers start at zero, so index 5 is the sixth turn. A later tool of these classes
        // passes the bound but is not held to the contents of id 5.
        EXPECT_GE(i, 5u) << t << " serves problem id 5: its turn must be the sixth";
        if (i == 5) {
          ASSERT_GT(s.problems.size(), 5u);
          for (const std::string& p : s.problems[5]) EXPECT_EQ(p, t + "Problem");
        }
      }
    }
    for (size_t id = 0; id < s.problems.size(); ++id)
      for (size_t j = 0; j < s.problems[id].size(); ++j)
        for (const auto& [borrower, lender] : borrowers)
          if (s.problems[id][j] == borrower) {
            // Strictly fewer means that each borrower needs a lender of its own. In the order
            // lender, borrower, borrower the second borrower finds 1 borrower and 1 lender before
            // it, and 1 < 1 fails.
            EXPECT_LT(CountBefore(s, borrower, id, j), CountBefore(s, lender, id, j))
                << borrower << " at id " << id << " needs a " << lender << " before it";
          }
    for (size_t k = 0; k < s.steps.size(); ++k) {
      const auto& step = s.steps[k];
      bool scanner = std::find(step.begin(), step.end(), "C_ScanerWindow") != step.end();
      if (scanner) {
        EXPECT_EQ(step.size(), 1u) << "the scanner sends the plate away: it is alone in its step";
        // Guards the read of the following step. As a fatal check it ends the whole test, so the
        // scenarios after this one are not looked at in that run.
        ASSERT_LT(k + 1, s.steps.size());
        EXPECT_EQ(s.steps[k + 1], std::vector<std::string>{"C_Spray"}) << "the spray works in the frame the scanner opens";
      }
      bool braces = std::find(step.begin(), step.end(), "C_Breket") != step.end();
      if (braces) {
        // Of three steps, only index 2 satisfies this.
        EXPECT_EQ(k + 1, s.steps.size()) << "the braces end the treatment";
      }
    }
  }
}

}  // namespace
