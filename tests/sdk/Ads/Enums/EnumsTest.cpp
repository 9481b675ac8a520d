/*
 * Pins how the ads enums convert between raw numbers, enumerators and texts, and what they answer
 * for numbers they do not know. Each enum is driven by a table of expected results that includes
 * values just outside its range. The fallback differs: some enums answer with `_ERROR`, others
 * with an empty text. The last test follows the small status object that holds a network's answer
 * to its initialisation.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/Ads/Enums/EAdNetworkInitStatus.h"
#include "sdk/Ads/Enums/EAdNetworkType.h"
#include "sdk/Ads/Enums/EAdUnitLoadFailed.h"
#include "sdk/Ads/Enums/EAdUnitPrice.h"
#include "sdk/Ads/Enums/EAdUnitType.h"
#include "sdk/Ads/Enums/EGravity.h"

namespace {

// One row of the table below: the raw number, the enumerator it must resolve to, its display text
// and the enumerator's own spelling.
struct KindCase {
  int32_t value;
  EAdUnitType::E name;
  const char* text;
  const char* enumerator;
};

// The valid numbers are not one run: -2 is a real kind, while its neighbours -3 and -1 are errors.
// A plain range check from -2 to 4 would let -1 through.
TEST(EAdUnitTypeTest, ValuesTextsAndNames) {
  const KindCase cases[] = {
      {-99, EAdUnitType::_ERROR, "Error", "_ERROR"},
      {-3, EAdUnitType::_ERROR, "Error", "_ERROR"},
      {-2, EAdUnitType::_SELECT, "SELECT", "_SELECT"},
      {-1, EAdUnitType::_ERROR, "Error", "_ERROR"},
      {0, EAdUnitType::_BANNER, "Banner", "_BANNER"},
      {1, EAdUnitType::_INTERSTITIAL, "Interstitial", "_INTERSTITIAL"},
      {2, EAdUnitType::_REWARD, "Reward", "_REWARD"},
      {3, EAdUnitType::_GAME_TOP, "gametop", "_GAME_TOP"},
      {4, EAdUnitType::_GAME_LIST, "gamelist", "_GAME_LIST"},
      {5, EAdUnitType::_ERROR, "Error", "_ERROR"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(EAdUnitType::GetName(c.value), c.name);
    // Unknown numbers are normalised, not passed back: 5 goes in and the index of `_ERROR` comes
    // out.
    EXPECT_EQ(EAdUnitType::GetIndex(static_cast<EAdUnitType::E>(c.value)), static_cast<int32_t>(c.name));
    EXPECT_EQ(EAdUnitType::GetString(static_cast<EAdUnitType::E>(c.value)), c.text);
    EXPECT_EQ(EAdUnitType::ToString(static_cast<EAdUnitType::E>(c.value)), c.enumerator);
  }
}

TEST(EAdNetworkTypeTest, ValuesNamesAndOwnNetwork) {
  const char* names[] = {"_CROSS_PROMOTION", "_EXCHANGE", "_TAMBRO_ADVERTISING", "_ADMOB",       "_FACEBOOK",
                         "_ENGINE_ADS",      "_HUADS",    "_APPLOVIN",           "_IRON_SOURCE", "_GAME_OFFERS"};
  // Own networks are 0, 1, 2 and 9, so `IsOwn` cannot be a single threshold; a network added after
  // 9 needs its own decision.
  const bool own[] = {true, true, true, false, false, false, false, false, false, true};
  for (int32_t v = 0; v <= 9; ++v) {
    SCOPED_TRACE(v);
    auto network = EAdNetworkType::GetName(v);
    EXPECT_EQ(static_cast<int32_t>(network), v);
    EXPECT_EQ(EAdNetworkType::GetIndex(network), v);
    EXPECT_EQ(EAdNetworkType::ToString(network), names[v]);
    EXPECT_EQ(EAdNetworkType::IsOwn(network), own[v]);
  }
  // -1 and 10 lie directly outside the valid 0 to 9. `ToString` gets the raw number without
  // passing through `GetName`, so it needs a fallback of its own.
  for (int32_t v : {-99, -1, 10, 1000}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(EAdNetworkType::GetName(v), EAdNetworkType::_ERROR);
    EXPECT_EQ(EAdNetworkType::ToString(static_cast<EAdNetworkType::E>(v)), "_ERROR");
  }
}

TEST(EAdUnitPriceTest, ThreePricesAndErrorOutsideThem) {
  const std::pair<int32_t, const char*> cases[] = {{-1, "_ERROR"}, {0, "_LOW"},   {1, "_MEDIUM"},
                                                   {2, "_HIGH"},   {3, "_ERROR"}, {-99, "_ERROR"}};
  for (const auto& [value, name] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(EAdUnitPrice::ToString(EAdUnitPrice::GetName(value)), name);
    // Works in both directions: 3 must give `_ERROR`, and 0, 1 and 2 must not.
    EXPECT_EQ(EAdUnitPrice::GetName(value) == EAdUnitPrice::_ERROR, value < 0 || value > 2);
  }
}

TEST(EGravityTest, SixAnchors) {
  const char* names[] = {"TOP", "BOTTOM", "TOP_LEFT", "TOP_RIGHT", "BOTTOM_LEFT", "BOTTOM_RIGHT"};
  for (int32_t v = 0; v < 6; ++v) EXPECT_EQ(EGravity::ToString(static_cast<EGravity::E>(v)), names[v]);
  // The first number past the six anchors yields an empty text, not an "_ERROR" as in the enums
  // above.
  EXPECT_EQ(EGravity::ToString(static_cast<EGravity::E>(6)), "");
  EXPECT_EQ(EGravity::BOTTOM, 1);
}

TEST(EAdUnitLoadFailedTest, CodesAndTheirNames) {
  // The codes are sparse, and an unlisted one such as 14 has an empty name. -99 differs from it in
  // being a named error.
  const std::pair<int32_t, const char*> cases[] = {{0, "_ERROR_CODE_INTERNAL_ERROR"},
                                                   {2, "_ERROR_CODE_NETWORK_ERROR"},
                                                   {3, "_ERROR_CODE_NO_FILL"},
                                                   {13, "_ERROR_SHOW_ERROR"},
                                                   {233, "_ERROR_IS_LOCK_LOCAL"},
                                                   {-99, "_ERROR"},
                                                   {14, ""},
                                                   {-9999, ""}};
  for (const auto& [code, name] : cases) EXPECT_EQ(EAdUnitLoadFailed::ToString(code), name) << code;
  // Ties the constant to the -9999 row above: it is a code without a name, so a log that prints
  // only the name shows nothing for it.
  EXPECT_EQ(EAdUnitLoadFailed::kRefusedByAdUnit, -9999);
}

TEST(AdNetworkInitStatusTest, WaitsThenAnswerDecides) {
  AdNetworkInitStatus status;
  EXPECT_EQ(status._eAdNetworkInitStatus(), EAdNetworkInitStatus::_WAITING_ANSWER);
  status.SetStatus(false);
  EXPECT_EQ(status._eAdNetworkInitStatus(), EAdNetworkInitStatus::_REJECTED);
  // A later answer replaces an earlier one, so a rejection is not final.
  status.SetStatus(true);
  EXPECT_EQ(status._eAdNetworkInitStatus(), EAdNetworkInitStatus::_INITED);
}

}  // namespace
