// The scene's data readers share one rule: a field that is absent or of
// another kind gives the fallback quietly; a field of the right kind that
// cannot be used gives the fallback and one error naming the file and field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "game/Other/SceneData.h"

namespace {

using scene::Json;

// A curve that is v at every time, so evaluating it anywhere shows whether the fallback came back.
eng::Curve OneKey(float v) {
  eng::Curve c;
  c.AddKey(0, v);
  return c;
}

class SceneReadersTest : public ::testing::Test {
 protected:
  // Catches the error lines of the readers, so a test can tell a quiet fallback from a logged one.
  test::LogCapture errors;
};

TEST_F(SceneReadersTest, EachReaderKeepsTheRule) {
  // One row: the input, the reader as a plain function pointer, its result as text, and whether an
  // error is expected. Turning results into text lets one table hold readers of different types;
  // the lambdas must stay without captures to convert to the pointer.
  struct Case {
    const char* json;
    std::string (*read)(const Json&);
    const char* expected;
    bool logged;
  };
  // The fallback -1 appears in no input of the numeric rows, so it can only come from the reader.
  auto num = [](const Json& j) { return std::to_string(scene::Num(j, "f", -1.0f)); };
  auto integer = [](const Json& j) { return std::to_string(scene::Int(j, "f", -1)); };
  auto text = [](const Json& j) { return scene::Str(j, "f", "none"); };
  // The fallback is true, so 0 and "false" reading as yes shows that they are not converted to a
  // flag.
  auto flag = [](const Json& j) { return std::string(scene::Flag(j, "f", true) ? "yes" : "no"); };
  auto v2 = [](const Json& j) {
    eng::Vec2 v = scene::V2(j, "f", {-1, -1});
    return std::to_string(v.x) + "," + std::to_string(v.y);
  };
  auto v3 = [](const Json& j) {
    eng::Vec3 v = scene::V3(j, "f", {-1, -1, -1});
    return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
  };
  auto curve = [](const Json& j) { return std::to_string(scene::CurveOf(j, "f", OneKey(-1)).Evaluate(0)); };
  // Whether a row logs depends on kind against use. 3.5 is not a whole number and falls back
  // quietly, while 1e12 is whole but too large for an int and is logged. A pair needs exactly two
  // numbers, whereas V3 accepts two and keeps the fallback's z.
  const Case cases[] = {
      {R"({})", num, "-1.000000", false},
      {R"({"f": 2.5})", num, "2.500000", false},
      {R"({"f": "2.5"})", num, "-1.000000", false},
      {R"({"f": 3})", integer, "3", false},
      {R"({"f": 3.0})", integer, "3", false},
      {R"({"f": 3.5})", integer, "-1", false},
      {R"({"f": 1e12})", integer, "-1", true},
      {R"({"f": "a"})", text, "a", false},
      {R"({"f": 1})", text, "none", false},
      {R"({"f": false})", flag, "no", false},
      {R"({"f": 0})", flag, "yes", false},
      {R"({"f": "false"})", flag, "yes", false},
      {R"({"f": [1, 2]})", v2, "1.000000,2.000000", false},
      {R"({"f": [1, 2, 3]})", v2, "-1.000000,-1.000000", true},
      {R"({"f": [1, "y"]})", v2, "-1.000000,-1.000000", true},
      {R"({"f": 7})", v2, "-1.000000,-1.000000", false},
      {R"({"f": [1, 2]})", v3, "1.000000,2.000000,-1.000000", false},
      {R"({"f": [1, 2, 3]})", v3, "1.000000,2.000000,3.000000", false},
      {R"({"f": [1]})", v3, "-1.000000,-1.000000,-1.000000", true},
      {R"({"f": [[0, 4], [1, 5]]})", curve, "4.000000", false},
      {R"({"f": [1, 2]})", curve, "-1.000000", true},
  };
  // Names the file for the error lines as long as this object lives, so it must outlast the loop.
  scene::Reading reading("Game/Scene/sample.json");
  for (const Case& c : cases) {
    errors.clear();
    EXPECT_EQ(c.read(Json::parse(c.json)), c.expected) << c.json;
    // Exactly one error for a bad field, not one for each bad entry in it.
    ASSERT_EQ(errors.lines().size(), c.logged ? 1u : 0u) << c.json;
    if (c.logged) {
      EXPECT_EQ(errors.Count("Game/Scene/sample.json"), 1) << errors.text();
      EXPECT_EQ(errors.Count("\"f\""), 1) << errors.text();
    }
  }
}

TEST_F(SceneReadersTest, TheInnermostFileIsNamedAndTheOuterOneComesBack) {
  // One entry is too few for a pair, so each read of this field logs one error.
  Json broken = Json::parse(R"({"f": [1]})");
  {
    scene::Reading outer("outer.json");
    {
      scene::Reading inner("inner.json");
      // Both readings are alive here, and the inner one gives the name.
      scene::V2(broken, "f", {0, 0});
    }
    // The inner reading has ended with its block, so the same mistake is now reported for the
    // outer file.
    scene::V2(broken, "f", {0, 0});
  }
  ASSERT_EQ(errors.lines().size(), 2u);
  EXPECT_NE(errors.lines()[0].find("inner.json"), std::string::npos) << errors.text();
  EXPECT_NE(errors.lines()[1].find("outer.json"), std::string::npos) << errors.text();
}

using CountTest = SceneReadersTest;

TEST_F(CountTest, ACountIsHeldWithinItsRangeAndAnythingElseGivesTheFallback) {
  struct Case {
    const char* json;
    int expected;
    bool logged;
  };
  // An integer outside 0 to 64 is moved to the nearer end and logged: 65 gives 64 and -1 gives 0.
  // Values too large for int or int64 must also end at 64 and not wrap to a small or negative
  // number. Anything that is not an integer gives the fallback 6 without an error.
  const Case cases[] = {
      {R"({})", 6, false},
      {R"({"n": 0})", 0, false},
      {R"({"n": 64})", 64, false},
      {R"({"n": 65})", 64, true},
      {R"({"n": 2000000000})", 64, true},
      {R"({"n": 99999999999999})", 64, true},        // beyond int
      {R"({"n": 18446744073709551615})", 64, true},  // beyond int64
      {R"({"n": -1})", 0, true},
      {R"({"n": -9223372036854775808})", 0, true},
      {R"({"n": 3.5})", 6, false},  // not an integer: as if absent
      {R"({"n": "7"})", 6, false},
      {R"({"n": null})", 6, false},
  };
  for (const Case& c : cases) {
    errors.clear();
    // 6 is the fallback and 64 the largest count allowed; as 6 is neither end of the range, a
    // fallback cannot be mistaken for a limited value.
    EXPECT_EQ(scene::Count(Json::parse(c.json), "n", 6, 64), c.expected) << c.json;
    EXPECT_EQ(!errors.empty(), c.logged) << c.json << ": " << errors.text();
    if (c.logged) {
      EXPECT_NE(errors.text().find("\"n\""), std::string::npos) << errors.text();
    }
  }
}

TEST_F(SceneReadersTest, NthTakesTheLastEntryForALargerIndex) {
  Json j = Json::parse(R"({"a": [10, 20]})");
  EXPECT_EQ(scene::Nth(j, "a", 0), 10);
  // The list has two entries, so index 5 gives the second; a short list thus serves any larger
  // index.
  EXPECT_EQ(scene::Nth(j, "a", 5), 20);
  // An absent list gives null and does not throw.
  EXPECT_TRUE(scene::Nth(j, "b", 0).is_null());
}

}  // namespace
