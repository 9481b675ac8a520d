/*
 * Each fixture test writes a small tab-separated text table and SVG flags into a resource tree of
 * its own, then checks which language is chosen, which text a key gives and what happens when a
 * cell, flag or column is absent. Table, flags, device language and stored language must be in
 * place before Locales::Create(), which picks the starting language from them. Two tests hand text
 * straight to LocaleTable to check the parsing alone. The last test leaves the fixture aside and
 * checks the real table and flag folder against each other.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Prefs.h"
#include "sdk/Views/LocaleTable.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/ViewsFixture.h"

namespace test {
namespace {

// A resource tree of its own: the table and the flags each test writes.
class LocalesTest : public ViewsFixture {
 protected:
  void SetUp() override {
    ViewsFixture::SetUp();
    previousRoot = eng::Resources::Root();
    root = dataDir / "resources";
    std::filesystem::create_directories(root / Locales::kFlagFolder);
    eng::Resources::SetRoot(root);
    // Tests reuse flag names such as 10_en under different roots, so no texture loaded under
    // another root may stay in the cache.
    eng::Texture::ClearCache();
  }
  void TearDown() override {
    // The override, the resource root and the texture cache are static and would outlive this
    // test, so they are put back before the base tears down.
    eng::SystemLanguage::SetOverride(-1);
    eng::Resources::SetRoot(previousRoot);
    eng::Texture::ClearCache();
    ViewsFixture::TearDown();
  }
  void Table(const std::string& text) {
    // Binary mode keeps the line ends exactly as the test wrote them. The temporary stream closes
    // at the end of the statement, so the file is complete before anything reads it.
    std::ofstream(root / (std::string(Locales::kTablePath) + ".txt"), std::ios::binary) << text;
  }
  void Flag(const std::string& name, const std::string& colour = "#fff") {
    std::ofstream(root / Locales::kFlagFolder / (name + ".svg"))
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12\" height=\"8\"><rect width=\"12\" height=\"8\" fill=\""
        << colour << "\"/></svg>";
  }
  // Dereferences the singleton, so Locales::Create() must have run first.
  ILocales& L() { return *Locales::_this(); }

  // Counted from 0, cells 2, 3 and 4 hold languages 10, 30 and 15. A filled first cell opens a
  // category that lasts across blank lines: "exit" and "title1" give "exittitle1". The rows carry
  // the odd cases on purpose: one before any category, one that ends before language 15, one with
  // an empty cell for 30, and a repeated key.
  static constexpr const char* kTable =
      "key\tnote\t10\t30\t15\r\n"
      "\tloose\tLoose\tСвободно\tLose\r\n"
      "exit\tthe exit offer\r\n"
      "\ttitle1\tLeave?\tВыйти?\tVerlassen?\r\n"
      "\tbutQuit\tQuit\tВыйти\r\n"
      "\r\n"
      "\tbutLaiter\tLater\t\tSpäter\r\n"
      "\ttitle1\tAgain\tСнова\tNochmal\r\n";

  std::filesystem::path previousRoot, root;
};

TEST_F(LocalesTest, AnUndeterminedDeviceLanguageStartsInEnglish) {
  Table(kTable);
  Flag("10_en"), Flag("30_ru");
  eng::SystemLanguage::SetOverride(Locales::kUndetermined);
  Locales::Create();
  EXPECT_EQ(L().GetLanguage(), 10);
  EXPECT_EQ(eng::Prefs::GetInt(Locales::mk_language), 10);
  EXPECT_EQ(L().GetLocale("exittitle1"), "Leave?");
  ASSERT_EQ(Events("language").size(), 1u);
  EXPECT_EQ(Events("language")[0]["id"], 10);
}

TEST_F(LocalesTest, TheDeviceLanguageIsTakenWhenItHasAColumnAndAFlag) {
  Table(kTable);
  Flag("10_en"), Flag("30_ru");
  eng::SystemLanguage::SetOverride(30);
  Locales::Create();
  EXPECT_EQ(L().GetLanguage(), 30);
  EXPECT_EQ(L().GetLocale("exittitle1"), "Выйти?");
}

TEST_F(LocalesTest, AStoredLanguageThatLostItsFlagFallsBackToEnglishAndEnglishIsStored) {
  Table(kTable);
  Flag("10_en"), Flag("30_ru");  // German has a column but no flag
  // Stored before Create(), as if an earlier run had chosen it.
  eng::Prefs::SetInt(Locales::mk_language, 15);
  Locales::Create();
  EXPECT_EQ(L().GetLanguage(), 10);
  EXPECT_EQ(eng::Prefs::GetInt(Locales::mk_language), 10);
  EXPECT_EQ(L()._languagesAvailable().count(15), 0u);
  EXPECT_EQ(L().GetLanguageFlag(15), nullptr);
}

TEST_F(LocalesTest, FlagsAreTakenInNameOrderAndTheFirstOfALanguageStays) {
  Table(kTable);
  // 30_b is written before 30_a, so a win for 30_a shows that name order decides, not the order of
  // creation.
  Flag("10_en"), Flag("30_b", "#00f"), Flag("30_a", "#f00"), Flag("99_xx"), Flag("ru_30"), Flag("30");
  Locales::Create();
  EXPECT_EQ(L()._languagesAvailable().size(), 2u) << "99 has no column; the last two names have no id";
  ASSERT_NE(L().GetLanguageFlag(30), nullptr);
  EXPECT_EQ(L().GetLanguageFlag(30)->texture()->name(), std::string(Locales::kFlagFolder) + "/30_a");
  // The index is the cell's place in the header row, counted from 0: key, note, 10, 30.
  EXPECT_EQ(L()._languagesAvailable().at(30)._languageIndex(), 3);
  EXPECT_EQ(errors.Count("does not begin with a language id"), 2);
}

TEST_F(LocalesTest, KeysJoinCategoryAndCellAndALineBeforeAnyCategoryKeepsItsCellAlone) {
  Table(kTable);
  Flag("10_en");
  Locales::Create();
  EXPECT_EQ(L().GetLocale("loose"), "Loose");
  EXPECT_EQ(L().GetLocale("exitbutQuit"), "Quit");
  EXPECT_EQ(L().GetLocale("title1"), "title1") << "an unknown key shows itself";
  EXPECT_EQ(L().GetLocale("exittitle1"), "Leave?") << "a repeated key keeps its first text";
  EXPECT_EQ(errors.Count("repeats"), 1);
}

TEST_F(LocalesTest, AShortRowOrAnEmptyCellFallsBackToTheEnglishCell) {
  Table(kTable);
  Flag("10_en"), Flag("30_ru"), Flag("15_de");
  Locales::Create();
  ASSERT_EQ(L().SetLanguageActive(15), 15);
  EXPECT_EQ(L().GetLocale("exitbutQuit"), "Quit") << "the row ends before German";
  EXPECT_EQ(L().GetLocale("exitbutLaiter"), "Später");
  ASSERT_EQ(L().SetLanguageActive(30), 30);
  EXPECT_EQ(L().GetLocale("exitbutLaiter"), "Later") << "the Russian cell is empty";
}

TEST_F(LocalesTest, LineFeedOnlyTablesParseAlike) {
  std::string lf = kTable;
  for (size_t at; (at = lf.find('\r')) != std::string::npos;) lf.erase(at, 1);
  for (const std::string& text : {std::string(kTable), lf}) {
    LocaleTable table(text);
    EXPECT_EQ(table.languages(), (std::vector<int32_t>{10, 30, 15}));
    // The second column is the fallback: exitbutLaiter has no text for 30 and so gives "Later".
    auto texts = table.Texts(table.Column(30), table.Column(10));
    EXPECT_EQ(texts.at("exittitle1"), "Выйти?");
    EXPECT_EQ(texts.at("exitbutLaiter"), "Later");
    // Five text rows give four keys, because the second title1 adds none.
    EXPECT_EQ(texts.size(), 4u);
    // The butQuit row ends with its Russian cell, so a carriage return left on the line would turn
    // up in that text.
    for (const auto& [key, value] : texts) EXPECT_EQ(value.find('\r'), std::string::npos) << key;
  }
}

TEST_F(LocalesTest, AnUnavailableLanguageChangesNothing) {
  Table(kTable);
  Flag("10_en"), Flag("30_ru");
  Locales::Create();
  ASSERT_EQ(L().SetLanguageActive(30), 30);
  // Drops the events of the valid switch above, so the empty check below speaks for the two
  // refused calls alone.
  trace.clear();
  // The call returns the language in force: 15 has a column but no flag, 7 has neither, and both
  // leave 30.
  EXPECT_EQ(L().SetLanguageActive(15), 30);
  EXPECT_EQ(L().SetLanguageActive(7), 30);
  EXPECT_EQ(L().GetLocale("exittitle1"), "Выйти?");
  EXPECT_EQ(eng::Prefs::GetInt(Locales::mk_language), 30);
  EXPECT_TRUE(Events("language").empty());
}

TEST_F(LocalesTest, WithoutEnglishEveryLookupShowsItsKey) {
  Table("key\tnote\t30\r\nexit\r\n\ttitle1\tВыйти?\r\n");
  Flag("30_ru");
  // Neither the device language 22 nor English has a column here. The language still becomes 10,
  // and the available 30 is not taken instead.
  eng::SystemLanguage::SetOverride(22);
  Locales::Create();
  EXPECT_EQ(L().GetLocale("exittitle1"), "exittitle1");
  EXPECT_EQ(L().GetLanguage(), 10);
}

TEST_F(LocalesTest, ABadHeaderCellIsReportedAndItsColumnIgnored) {
  LocaleTable table("key\tnote\t10\tru\t30\nexit\n\tt\ta\tb\tc\n");
  // The bad cell keeps its place as -1, so 30 stays at column 4 and its texts do not shift.
  EXPECT_EQ(table.languages(), (std::vector<int32_t>{10, -1, 30}));
  EXPECT_EQ(table.Column(30), 4);
  EXPECT_EQ(table.Texts(4, 2).at("exitt"), "c");
  EXPECT_EQ(errors.Count("is not a language id"), 1);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The shipped table: every text of every screen in every language it has a flag for, none left to the fallback.
TEST(ShippedLocales, EveryScreenTextExistsInEveryLanguageWithAFlag) {
  LocaleTable table(eng::Resources::LoadText(Locales::kTablePath, ".txt").value_or(""));
  ASSERT_EQ(table.languages().size(), 21u);
  // A fallback column of -1 means no English stands in, so a gap in a language shows as a lower
  // count or an empty text below.
  auto english = table.Texts(table.Column(10), -1);
  for (const char* key :
       {"ViewAppQuitTrytitle1", "ViewAppQuitTrytitle2", "ViewAppQuitTrybutQuit", "ViewAppQuitTrybutLaiter",
        "ViewGameTopourGames", "ViewGameListitemButInstall", "ViewSettingsHSettings", "ViewSettingsprivacyPolicy",
        "ViewLanguageslanChoose", "ViewLanguageslan41", "ViewLegallinkToSite", "ViewParentControltitle2"})
    EXPECT_EQ(english.count(key), 1u) << key;
  auto flags = eng::Resources::ListFolder(Locales::kFlagFolder, {".svg", ".png"});
  EXPECT_EQ(flags.size(), 21u);
  for (int32_t id : table.languages()) {
    auto texts = table.Texts(table.Column(id), -1);
    EXPECT_EQ(texts.size(), english.size()) << id;
    for (const auto& [key, text] : texts) EXPECT_FALSE(text.empty()) << id << " " << key;
    // The slash and the underscore pin the whole id: "/10_" finds 10_en, while an id of 1 would
    // not match it.
    EXPECT_TRUE(std::any_of(flags.begin(), flags.end(), [id](const std::string& f) {
      return f.find("/" + std::to_string(id) + "_") != std::string::npos;
    })) << id;
  }
}

}  // namespace
}  // namespace test
