#include <gtest/gtest.h>

#include <limits>

#include "engine/core/JsonInt.h"

namespace {

TEST(JsonInt, AnyNumberLandsInsideItsLimits) {
  struct Case {
    const char* json;
    int expected;
  };
  // Floats past the range of int, unsigned values that would wrap, fractions.
  for (const Case& c : {Case{"7", 7}, Case{"-3", 0}, Case{"1e10", 100}, Case{"-1e300", 0}, Case{"4294967297", 100},
                        Case{"18446744073709551615", 100}, Case{"2.9", 2}}) {
    EXPECT_EQ(eng::JsonInt(nlohmann::json::parse(c.json), 0, 100), c.expected) << c.json;
  }
  int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
  EXPECT_EQ(eng::JsonInt(nlohmann::json(1.44e63), small, big), big);
  EXPECT_EQ(eng::JsonInt(nlohmann::json(-1.44e63), small, big), small);
  EXPECT_EQ(eng::JsonInt(nlohmann::json(big), small, big), big);
  // Text never holds infinity, but a value built in code may.
  EXPECT_EQ(eng::JsonInt(nlohmann::json(-std::numeric_limits<double>::infinity()), 0, 100), 0);
}

TEST(JsonInt, AValueThatIsNotANumberThrowsATypeError) {
  for (const char* json : {R"("12")", "null", "true", "[1]", R"({"n":1})"})
    EXPECT_THROW(eng::JsonInt(nlohmann::json::parse(json), 0, 100), nlohmann::json::type_error) << json;
}

}  // namespace
