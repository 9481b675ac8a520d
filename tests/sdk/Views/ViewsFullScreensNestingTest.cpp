// Screens opened over other SDK screens share the full-screen layer: it stays
// up, blocking the game and pausing the banner, until the last of them closes.

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/TambroCenter.h"
#include "sdk/Views/BannerPauses.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/Settings/SettingsFixture.h"
#include "sdk/Views/Screens/Settings/SubViewSettingMain.h"
#include "sdk/Views/Screens/ViewLanguages.h"

namespace test {
namespace {

class ViewsFullScreensNestingTest : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    Schedulers::mc_banner = &banner;
    centre = eng::GameObject::Create("Centre")->AddComponent<TambroCenter>();
    centre->Init(nullptr);
  }
  void TearDown() override {
    Schedulers::mc_banner = nullptr;
    SettingsFixture::TearDown();
  }
  // Both blockers up: no touch reaches the game under the SDK's screens.
  bool GameShutOut() const { return Blocked() && layer->mh_collider_3D->enabled; }
  // Settles while checking, frame by frame, that the game never gets a touch.
  void SettleBlocked(const char* what) {
    for (int i = 0; i < 900 && Busy(); ++i) {
      Step();
      ASSERT_TRUE(GameShutOut()) << what << ", frame " << i;
      ASSERT_EQ(banner.pauses, std::vector<bool>{true}) << what << ", frame " << i;
    }
    ASSERT_FALSE(Busy());
  }

  BannerPauses banner;
  TambroCenter* centre = nullptr;
};

// Languages open over the settings and close back to them: the game stays shut out until the settings close.
TEST_F(ViewsFullScreensNestingTest, TheLanguagesClosingBackToTheSettingsLeaveTheGameBlocked) {
  ASSERT_GE(Locales::_this()->_languagesAvailable().size(), 2u);
  Open();
  ViewLanguages* languages = layer->mc_viewLanguages;
  auto* main = dynamic_cast<SubViewSettingMain*>(view->mc_subViewSettingMain);
  ASSERT_NE(main, nullptr);
  TapButton(*main->mmh_buttons[0]);
  SettleBlocked("languages opening");
  ASSERT_TRUE(languages->isOpen());
  TapButton(*languages->mc_butQuit);
  SettleBlocked("languages closing");
  ASSERT_FALSE(languages->isOpen());
  ASSERT_TRUE(view->gameObject().activeSelf()) << "back on the settings";
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(layer->_holders(), 1u);
  view->Hide();
  Settle();
  EXPECT_FALSE(GameShutOut());
  EXPECT_EQ(banner.pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(layer->_holders(), 0u);
}

// A second caller's gate is refused, and its settings call closes at once: the first gate keeps the layer.
TEST_F(ViewsFullScreensNestingTest, SettingsAskedWhileAnotherGateIsOpenLeaveThatGateBlocking) {
  std::vector<EButtonResponse::E> answers;
  centre->ShowParentControl([&answers](EButtonResponse::E a) { answers.push_back(a); });
  for (int i = 0; i < 200 && gate->isAnimating(); ++i) Step();
  Call();
  EXPECT_EQ(calls, (std::vector<std::string>{"before(true)", "before(false)", "finish"}));
  EXPECT_TRUE(gate->gameObject().activeSelf());
  EXPECT_TRUE(Blocked()) << "the first gate is still up";
  EXPECT_TRUE(GameShutOut());
  EXPECT_EQ(banner.pauses, std::vector<bool>{true});
  TapButton(*GateButton(false));
  Settle();
  EXPECT_EQ(answers, std::vector<EButtonResponse::E>{EButtonResponse::_ESC});
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(GameShutOut());
  EXPECT_EQ(banner.pauses, (std::vector<bool>{true, false}));
}

// The backdrop is the latest holder's; when it lets go the one before gets its own back.
TEST_F(ViewsFullScreensNestingTest, EachReleaseRestoresTheBackdropOfTheHolderBefore) {
  eng::SpriteRenderer* backdrop = layer->mh_spRenBackground;
  struct Turn {
    bool activate;  // else a release
    bool shown;     // the backdrop afterwards
    float alpha;
    bool blocked;
  };
  for (Turn s : {Turn{true, false, 1, true}, Turn{true, true, 0.55f, true}, Turn{true, false, 1, true},
                 Turn{false, true, 0.55f, true}, Turn{false, false, 1, true}, Turn{false, false, 1, false}}) {
    if (s.activate)
      layer->Activated(s.shown, s.alpha);
    else
      layer->Deactivated();
    SCOPED_TRACE(testing::Message() << "after " << (s.activate ? "Activated" : "Deactivated") << ", "
                                    << layer->_holders() << " holding");
    EXPECT_EQ(backdrop->shown(), s.shown);
    EXPECT_FLOAT_EQ(backdrop->color.a, s.alpha);
    EXPECT_EQ(Blocked(), s.blocked);
    EXPECT_EQ(layer->mh_collider_3D->enabled, s.blocked);
  }
  EXPECT_EQ(banner.pauses, (std::vector<bool>{true, false}));
}

// A release with nobody holding is told once in the log and changes nothing: the next screen still blocks.
TEST_F(ViewsFullScreensNestingTest, AStrayReleaseIsLoggedAndLeavesTheNextScreenItsLayer) {
  layer->Deactivated();
  EXPECT_EQ(errors.Count("ViewsFullScreens: Deactivated with no screen"), 1);
  EXPECT_TRUE(banner.pauses.empty());
  EXPECT_FALSE(GameShutOut());
  Open();
  EXPECT_TRUE(Blocked());
  EXPECT_TRUE(GameShutOut());
  EXPECT_EQ(layer->_holders(), 1u);
}

}  // namespace
}  // namespace test
