// Where things settle on the tray: around its drop spot, as far as they are
// thrown but never outside the drop area (the part of the dish on screen).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/EngineFixture.h"
#include "engine/core/Random.h"
#include "game/Game/Instrument/C_Tarelka.h"

namespace {

struct SpreadCase {
  float spread;
  float reachX, reachY;  // how far from the drop spot a place may lie
};

class TrayPlaceTest : public test::EngineFixture, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(TrayPlaceTest, PlacesStayWithinTheSpreadAndTheDropArea) {
  const SpreadCase& c = GetParam();
  eng::Random::Seed(3);
  auto* tray = Make("Tray")->AddComponent<C_Tarelka>();
  tray->m_dropArea = {0.1f, 0.06f};
  float mostX = 0.0f, mostY = 0.0f;
  for (int i = 0; i < 400; ++i) {
    eng::Vec2 p = tray->f_GetPlace(c.spread);
    mostX = std::max(mostX, std::abs(p.x));
    mostY = std::max(mostY, std::abs(p.y));
  }
  EXPECT_LE(mostX, c.reachX);
  EXPECT_LE(mostY, c.reachY);
  // The places fill their range rather than bunching at the spot.
  EXPECT_GT(mostX, 0.9f * c.reachX);
  EXPECT_GT(mostY, 0.9f * c.reachY);
}

INSTANTIATE_TEST_SUITE_P(Spreads, TrayPlaceTest,
                         ::testing::Values(SpreadCase{0.05f, 0.05f, 0.05f},  // inside the area
                                           SpreadCase{0.08f, 0.08f, 0.06f},  // wider than the area in y
                                           SpreadCase{0.2f, 0.1f, 0.06f}));  // a pulled tooth's throw

using TrayDropSpotTest = test::EngineFixture;

TEST_F(TrayDropSpotTest, IsItsDropNodeOrTheTrayItself) {
  auto* tray = Make("Tray")->AddComponent<C_Tarelka>();
  EXPECT_EQ(tray->f_DropSpot(), &tray->transform());
  eng::GameObject* drop = Make("Drop", &tray->gameObject());
  tray->mt_drop = &drop->transform();
  EXPECT_EQ(tray->f_DropSpot(), &drop->transform());
  EXPECT_EQ(tray->f_SetObj(nullptr), &drop->transform()) << "registered objects go to the same spot";
}

}  // namespace
