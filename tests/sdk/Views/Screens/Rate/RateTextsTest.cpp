/*
 * Checks the table of rate dialog texts, both as shipped and when its JSON is broken or its file
 * is missing. Load reads a table by resource path and Parse takes the JSON itself, reporting
 * failure through its result and an error text; For then looks a language up by id. For has an
 * answer even for an id that is not listed: the English text. A refused table must leave the texts
 * read earlier in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/LogCapture.h"
#include "sdk/Views/Screens/Rate/RateTexts.h"

namespace {

struct Shipped {
  int32_t id;
  const char* question;
  int questionFont[2];
  int actionFont[2];
};

class RateTextsShippedTest : public ::testing::TestWithParam<Shipped> {};

TEST_P(RateTextsShippedTest, TheShippedTableHoldsEachLanguagesTextsAndSizes) {
  RateTexts texts;
  texts.Load("Tambro/Views/Rate/RateTexts");
  const RateText& t = texts.For(GetParam().id);
  EXPECT_EQ(t.question, GetParam().question);
  EXPECT_EQ(t.questionFont[0], GetParam().questionFont[0]);
  EXPECT_EQ(t.questionFont[1], GetParam().questionFont[1]);
  EXPECT_EQ(t.actionFont[0], GetParam().actionFont[0]);
  EXPECT_EQ(t.actionFont[1], GetParam().actionFont[1]);
}

// Ids 9 and 43 expect the same question and sizes as id 10, which is how the fallback to English
// shows.
INSTANTIATE_TEST_SUITE_P(Languages, RateTextsShippedTest,
                         ::testing::Values(Shipped{10, "Like the Game ?", {55, 100}, {44, 80}},
                                           Shipped{14, "Vous aimez le jeu ?", {55, 100}, {40, 70}},
                                           Shipped{16, "Σας αρέσει το παιχνίδι;", {55, 100}, {36, 60}},
                                           Shipped{22, "ゲームは気に入りましたか?", {50, 90}, {30, 50}},
                                           Shipped{30, "Понравилась игра?", {55, 100}, {44, 76}},
                                           Shipped{1, "مثل اللعبة؟", {55, 100}, {44, 80}},
                                           Shipped{9, "Like the Game ?", {55, 100}, {44, 80}},    // Dutch: not listed
                                           Shipped{43, "Like the Game ?", {55, 100}, {44, 80}}),  // undetermined
                         [](const auto& p) { return "Id" + std::to_string(p.param.id); });

TEST(RateTextsTest, TheShippedTableHasTheTwentyLanguagesAndEnglish) {
  RateTexts texts;
  texts.Load("Tambro/Views/Rate/RateTexts");
  int listed = 0;
  // Has adds 1 for each listed id from 0 to 43; an entry with a higher id would not be counted.
  for (int32_t id = 0; id < 44; ++id) listed += texts.Has(id);
  EXPECT_EQ(listed, 21);
}

struct Broken {
  const char* name;
  const char* json;
};

class RateTextsBrokenTest : public ::testing::TestWithParam<Broken> {};

TEST_P(RateTextsBrokenTest, ABrokenTableIsRefusedAndTheTextsReadBeforeStay) {
  RateTexts texts;
  std::string error;
  // A good table goes in first. The broken ones use id 1 or no id, so id 15 would lose its text if
  // a failed Parse had cleared or replaced the table.
  ASSERT_TRUE(texts.Parse(R"({"languages":[{"id":15,"question":"Gefällt es?","action":"Los!"}]})", error));
  EXPECT_FALSE(texts.Parse(GetParam().json, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(texts.For(15).question, "Gefällt es?");
  EXPECT_EQ(texts.For(15).questionFont[1], 100) << "a language without sizes takes the usual ones";
}

// Each table breaks one rule: valid JSON, a "languages" list, a question in each entry, two
// numbers per font, and sizes within range, where 0 and 9000 both fall outside.
INSTANTIATE_TEST_SUITE_P(
    Tables, RateTextsBrokenTest,
    ::testing::Values(
        Broken{"NotJson", "{"}, Broken{"NoList", R"({"lang":[]})"},
        Broken{"NoQuestion", R"({"languages":[{"id":1,"action":"x"}]})"},
        Broken{"OneSize", R"({"languages":[{"id":1,"question":"q","action":"a","actionFont":[4]}]})"},
        Broken{"ZeroSize", R"({"languages":[{"id":1,"question":"q","action":"a","questionFont":[0,90]}]})"},
        Broken{"HugeSize", R"({"languages":[{"id":1,"question":"q","action":"a","questionFont":[50,9000]}]})"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RateTextsTest, AMissingFileIsLoggedAndLeavesEnglish) {
  // The capture has to exist before Load, or the logged message would be missed.
  test::LogCapture log;
  RateTexts texts;
  texts.Load("Tambro/Views/Rate/NoSuchTable");
  EXPECT_FALSE(log.text().empty());
  EXPECT_EQ(texts.For(15).question, "Like the Game ?");
  EXPECT_EQ(texts.For(15).action, "Rate now!");
}

}  // namespace
