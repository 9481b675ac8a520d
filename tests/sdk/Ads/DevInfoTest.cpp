/*
 * Checks what the device-info singleton reports to its readers. The fixture creates the local
 * store and then the record; a test plays the plug-in by calling `OnCreate` through the writable
 * `_thisW()`, and reads the result back through the const `Info()`. Three further tests need no
 * fixture, as they exercise only the static mapping from a language number to a two-letter code.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/SdkFixture.h"

namespace {

class DevInfoTest : public test::SdkFixture {
 protected:
  // `OnCreate` falls back on the client id saved in the local store and saves a new one there, so
  // the store has to exist before any test calls it.
  void SetUp() override {
    SdkFixture::SetUp();
    dbLocal::Create();
    DevInfo::Create("zoo.toothy.dentist", EStoreType::_AMAZON);
  }
  // Language override and screen size are static engine state; left as a test set them, they would
  // leak into the next one.
  void TearDown() override {
    eng::SystemLanguage::SetOverride(-1);
    eng::Screen::SetSize(1280, 720);
    SdkFixture::TearDown();
  }
  const IDevInfo& Info() { return *DevInfo::_this(); }
};

TEST_F(DevInfoTest, BeforeThePlugInAnswersItHoldsItsDefaults) {
  EXPECT_EQ(Info()._PACKAGE_NAME(), "zoo.toothy.dentist");
  EXPECT_EQ(Info()._STORE_TYPE(), "3");
  EXPECT_EQ(Info()._GENDER(), "O");
  EXPECT_EQ(Info()._YOB(), 0);
  EXPECT_EQ(Info()._CLIENT_TYPE(), 0);
  EXPECT_EQ(Info()._CLIENT_ID(), "");
  EXPECT_EQ(Info()._OPERATING_SYSTEM_VERSION(), "-987");
  EXPECT_EQ(Info()._BUNDLE_CODE(), "");
}

// The same pointer alone would not rule out a `Create` that refills the existing object, so the
// fields are compared as well.
TEST_F(DevInfoTest, ASecondCreationChangesNothing) {
  const IDevInfo* first = DevInfo::_this();
  DevInfo::Create("other", EStoreType::_HUAWEI);
  EXPECT_EQ(DevInfo::_this(), first);
  EXPECT_EQ(Info()._PACKAGE_NAME(), "zoo.toothy.dentist");
  EXPECT_EQ(Info()._STORE_TYPE(), "3");
}

TEST_F(DevInfoTest, TheClientIdFromThePlugInIsUsedAndStored) {
  DevInfo::_thisW()->OnCreate(2, "gaid-1", "13", "104");
  EXPECT_EQ(Info()._CLIENT_ID(), "gaid-1");
  EXPECT_EQ(Info()._CLIENT_TYPE(), 2);
  EXPECT_EQ(Info()._OPERATING_SYSTEM_VERSION(), "13");
  EXPECT_EQ(Info()._BUNDLE_CODE(), "104");
  // Opens the preferences file with a store of its own, which proves the id reached the disk
  // during `OnCreate` and not just memory.
  EXPECT_EQ(eng::PrefsStore(dataDir / eng::Prefs::kFileName).GetString("mk_clientID"), "gaid-1");
  EXPECT_TRUE(crashes.reports.empty());
}

TEST_F(DevInfoTest, WithoutAnIdFromThePlugInTheStoredOneIsUsed) {
  dbLocal::_this()->_clientID("gaid-stored");
  DevInfo::_thisW()->OnCreate(1, "", "", "");
  EXPECT_EQ(Info()._CLIENT_ID(), "gaid-stored");
  EXPECT_EQ(Info()._CLIENT_TYPE(), 1);
  EXPECT_EQ(Info()._OPERATING_SYSTEM_VERSION(), "");  // a missing version is empty, no longer "-987"
  EXPECT_TRUE(crashes.reports.empty());
}

TEST_F(DevInfoTest, WithNoIdAtAllItReportsAndGoesOnWithoutOne) {
  DevInfo::_thisW()->OnCreate(0, "", "12", "7");
  EXPECT_EQ(Info()._CLIENT_ID(), "");
  EXPECT_EQ(Info()._BUNDLE_CODE(), "7");
  // Comparing the whole list demands exactly one report. The bundle code above shows that the rest
  // of the answer is still taken over.
  EXPECT_EQ(crashes.reports,
            std::vector<test::CrashReport>({{"error", "DevInfo", "OnCreate", "401", "_clientId.Length = 0"}}));
  EXPECT_FALSE(eng::Prefs::HasKey("mk_clientID"));
}

TEST_F(DevInfoTest, TheDeviceScreenAndLanguageAreReadAtEachAccess) {
  EXPECT_EQ(Info()._MAKE(), eng::Device::Name());
  EXPECT_EQ(Info()._MODEL(), eng::Device::Model());
  // The sizes change after creation, so a value cached in `Create` would fail. Taller than wide
  // gives orientation 1, wider than tall gives 3.
  eng::Screen::SetSize(800, 1400);
  EXPECT_EQ(Info()._SCREEN_WIDTH(), 800);
  EXPECT_EQ(Info()._SCREEN_HEIGHT(), 1400);
  EXPECT_EQ(Info()._SCREEN_ORIENTATION(), 1);
  eng::Screen::SetSize(1920, 1080);
  EXPECT_EQ(Info()._SCREEN_WIDTH(), 1920);
  EXPECT_EQ(Info()._SCREEN_ORIENTATION(), 3);
  eng::SystemLanguage::SetOverride(28);
  EXPECT_EQ(Info()._DEVICE_LANGUAGE(), "PT");
  eng::SystemLanguage::SetOverride(38);
  EXPECT_EQ(Info()._DEVICE_LANGUAGE(), "UA");
}

// A position in the list is the language number: 28 gives PT, 38 gives UA. EN is both English
// itself, at 10, and the answer for languages without a code, such as 2.
TEST(DevInfoLanguage, EveryNumberHasItsCode) {
  const std::vector<const char*> codes{
      "AF", "AR", "EN", "BE", "BG", "EN", "EN", "CZ", "DK", "NL",  // Afrikaans .. Dutch
      "EN", "EE", "EN", "FI", "FR", "DE", "GR", "HE", "HU", "EN",  // English .. Icelandic
      "ID", "IT", "JP", "KO", "LV", "EN", "NO", "PL", "PT", "RO",  // Indonesian .. Romanian
      "RU", "HR", "SK", "SL", "ES", "SV", "TH", "TR", "UA", "VI",  // Russian .. Vietnamese
      "ZH", "ZH"};
  ASSERT_EQ(codes.size(), 42u);
  for (int number = 0; number < 42; ++number) EXPECT_EQ(DevInfo::LanguageCode(number), codes[size_t(number)]) << number;
}

TEST(DevInfoLanguage, NumbersOutsideTheTableAreEnglish) {
  // 42 is the first number past the table and -1 the last before it, so both bounds must be
  // checked before any lookup.
  for (int number : {42, eng::SystemLanguage::kUnknown, 44, 1000, -1, -99, INT32_MIN, INT32_MAX})
    EXPECT_EQ(DevInfo::LanguageCode(number), "EN") << number;
}

// The code is not simply the locale's language in capitals: "uk" becomes UA and "cs" becomes CZ.
// Chinese needs its region, since "zh" alone falls back to EN.
TEST(DevInfoLanguage, FromTheSystemsLocale) {
  // Hindi has a number of its own (42), beyond the table.
  const std::vector<std::pair<std::pair<const char*, const char*>, const char*>> locales{
      {{"pt", "BR"}, "PT"}, {{"ca", "ES"}, "EN"}, {{"hi", "IN"}, "EN"}, {{"zh", "TW"}, "ZH"},
      {{"zh", ""}, "EN"},   {{"uk", "UA"}, "UA"}, {{"cs", ""}, "CZ"},   {{"xx", ""}, "EN"}};
  for (const auto& [locale, code] : locales)
    EXPECT_EQ(DevInfo::LanguageCode(eng::SystemLanguage::FromLocale(locale.first, locale.second)), code)
        << locale.first << "_" << locale.second;
}

}  // namespace
