// The game top as the own network's game-top loader drives it: the icon
// downloaded from the development backend, the widget shown and hidden through
// the loader, its tap heard by the ad unit, and nothing left pointing at a
// loader that is gone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/Ads/Units/Own/LoaderAdUnit.h"
#include "sdk/Ads/Units/Own/LoaderGameTop.h"
#include "sdk/Ads/Units/Own/OwnNetwork.h"
#include "sdk/Views/Screens/GameTop/GameTopFixture.h"

namespace test {
namespace {

class GameTopFromTheOwnNetworkTest : public GameTopFixture {
 protected:
  void SetUp() override {
    GameTopFixture::SetUp();
    OwnNetwork::Install();  // the own network's views, the game top among them
    LoaderAdUnit::SetUrlDomins(backend().url() + "/content/pic", "");
    own = std::make_unique<LoaderGameTop>(&unit);
    RuleCrossData creative;
    creative.SetDataFromGameTop("top-1", "/click/top-1", "/120x120/top.png", "Happy Farm", "", 0, 0);
    own->Load(EAdNetworkType::_GAME_OFFERS, creative, 0);
    ASSERT_TRUE(StepUntil([this] { return !unit.heard.empty(); }));
    ASSERT_EQ(unit.heard, std::vector<std::string>{"loaded"});
  }
  void TearDown() override {
    own.reset();
    GameTopFixture::TearDown();
  }
  HeardAdUnit unit;
  std::unique_ptr<LoaderGameTop> own;
};

TEST_F(GameTopFromTheOwnNetworkTest, TheLoadersShowPutsItsIconOnTheWidgetAndATapIsHeard) {
  own->Show(0);
  ASSERT_TRUE(StepUntil([this] { return gameTop->_isShowing() && !gameTop->isAnimating(); }, 120));
  ASSERT_NE(gameTop->mh_spRenIcon->sprite, nullptr);
  EXPECT_EQ(gameTop->mh_spRenIcon->sprite->texture(), own->GetIcon());
  Tap(BoxCentre(RedirectBox()));
  ASSERT_TRUE(StepUntil([this] { return list->gameObject().activeSelf() && Faded(); }, 600));
  EXPECT_EQ(unit.heard, (std::vector<std::string>{"loaded", "showing", "clicked"}));
  CloseList();
  own->Hide();
  Steps(30);
  EXPECT_FALSE(gameTop->_isShowing());
  EXPECT_FALSE(gameTop->gameObject().activeSelf());
}

TEST_F(GameTopFromTheOwnNetworkTest, ALoaderThatGoesLeavesTheWidgetNothingToPointAt) {
  own->Show(0);
  ASSERT_TRUE(StepUntil([this] { return gameTop->_isShowing() && !gameTop->isAnimating(); }, 120));
  own.reset();
  EXPECT_EQ(gameTop->mi_onLoaderAdUnit, nullptr);
  EXPECT_EQ(gameTop->mi_onClientAdUnit, nullptr);
  // A turn of the screen lays the widget out again without its loader; the icon it shows stays.
  Resize(720, 1280);
  EXPECT_NE(gameTop->mh_spRenIcon->sprite, nullptr);
  Tap(BoxCentre(RedirectBox()));
  ASSERT_TRUE(StepUntil([this] { return list->gameObject().activeSelf() && Faded(); }, 600));
}

}  // namespace
}  // namespace test
