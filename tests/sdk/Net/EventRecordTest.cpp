/*
 * Checks the JSON text built for one event: member order, escaping, broken bytes and number
 * format. The first test compares raw text because parsing would lose the order.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <nlohmann/json.hpp>
#include <string>

#include "sdk/Net/EventRecord.h"

namespace {

TEST(EventRecordTest, MembersInOrderWithTheValueAsQuotedText) {
  EXPECT_EQ(EventRecord::Build("level", "start", "bear", 3, 1766550000123),
            R"({"U0":"level","U1":"start","U2":"bear","U3":"3","T":1766550000123})");
}

TEST(EventRecordTest, TextsAreEscapedAndReadBack) {
  const std::string name = "say \"hi\"\\";
  const std::string sub = "line\nbreak\ttab";
  const std::string extra = "\x01 control and \xC3\xA9";
  nlohmann::json read = nlohmann::json::parse(EventRecord::Build(name, sub, extra, 1.5f, 7));
  EXPECT_EQ(read["U0"], name);
  EXPECT_EQ(read["U1"], sub);
  EXPECT_EQ(read["U2"], extra);
  EXPECT_EQ(read["U3"], "1.5");
}

TEST(EventRecordTest, BytesThatAreNotUtf8DoNotBreakTheRecord) {
  nlohmann::json read = nlohmann::json::parse(EventRecord::Build("bad \xFF byte", "", "", 0, 0));
  // The byte FF cannot occur in UTF-8; the three bytes EF BF BD in its place encode the
  // replacement character U+FFFD.
  EXPECT_EQ(read["U0"], "bad \xEF\xBF\xBD byte");
}

TEST(EventRecordTest, NumbersAreTheSameInEveryLocale) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{1.5f, "1.5"}, {-0.25f, "-0.25"}, {3, "3"}, {0.1f, "0.1"}, {1234567, "1234567"}};
  // Copied into a string, since later setlocale calls may overwrite the returned text. The locale
  // is process-wide, so it is restored at the end.
  std::string before = std::setlocale(LC_ALL, nullptr);
  // A locale that writes "1,5" where one is installed; the C locale otherwise.
  bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
  // 1234567 must come out in full, without an exponent or grouping.
  for (const Case& c : cases) EXPECT_EQ(EventRecord::Number(c.value), c.text) << "comma locale: " << comma;
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
