/*
 * Runs TEvents::Parse over a table of JSON texts and checks two things for each: the count
 * returned and whether a crash report was made. A missing or negative count comes back as 0
 * without a report, while a text that does not read comes back as 0 with one.
 */
#include <gtest/gtest.h>

#include "sdk/Net/Records/TEvents.h"
#include "sdk/SdkFixture.h"

namespace {

using TEventsTest = test::SdkFixture;

struct Case {
  std::string json;
  int32_t removed;
  const char* error;  // the start of the report's message; nullptr when none
};

TEST_F(TEventsTest, TheCountToRemove) {
  const std::vector<Case> cases{
      {R"({"Result":0})", 0, nullptr},
      {R"({"Result":3})", 3, nullptr},
      {R"({"Result":2147483647})", INT32_MAX, nullptr},
      {R"({"Result":-1})", 0, nullptr},  // a negative count removes nothing
      {R"({"Result":-2147483648})", 0, nullptr},
      {R"({})", 0, nullptr},
      {R"({"result":5,"Results":6,"Extra":[1]})", 0, nullptr},
      {R"({"Result":"3"})", 0, "Result: expected a 32-bit integer, got string"},
      {R"({"Result":2.5})", 0, "Result: expected a 32-bit integer, got 2.5"},
      {R"({"Result":3.0})", 0, "Result: expected a 32-bit integer"},
      {R"({"Result":2147483648})", 0, "Result: expected a 32-bit integer, got 2147483648"},
      {R"({"Result":null})", 0, "Result: expected a 32-bit integer, got null"},
      {"", 0, "invalid JSON"},
      {"3", 0, "not a JSON object, got number"},
  };
  for (const Case& c : cases) {
    // Reports pile up in the fixture, so each row starts from none; otherwise a refusal in one row
    // would count against the next.
    crashes.reports.clear();
    EXPECT_EQ(TEvents::Parse(c.json), c.removed) << c.json;
    if (!c.error) {
      EXPECT_TRUE(crashes.reports.empty()) << c.json;
      continue;
    }
    SCOPED_TRACE(c.json);
    ExpectOneError("TEvents.Parse 401", c.error);
  }
}

}  // namespace
