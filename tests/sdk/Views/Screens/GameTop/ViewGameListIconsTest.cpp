/*
 * Drives the game list's icon downloads against the development backend. The rules go into the
 * scheduler double before OpenList, because the list builds its items when it is first shown. From
 * then on the tests step frames and compare what the items hold with the requests the backend has
 * recorded. Waiting is counted in frames, 60 to the second, so minutes of retries can be stepped
 * through.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sdk/Ads/Units/Own/LoaderAdUnit.h"
#include "sdk/Views/Screens/GameTop/GameTopFixture.h"

namespace test {
namespace {

class ViewGameListIconsTest : public GameTopFixture {
 protected:
  static constexpr const char* kBad = "/content/pic/100x100/bad.png";
  void SetUp() override {
    GameTopFixture::SetUp();
    // The domain is the bare address, since the paths from Icon already start with /content/pic/.
    LoaderAdUnit::SetUrlDomins(backend().url(), "");
  }
  static std::string Icon(const char* name) { return std::string("/content/pic/100x100/") + name + ".png"; }
  // The name serves as id, title and file name, so a request can be traced back to its game.
  void IconGames(std::initializer_list<const char*> names) {
    for (const char* n : names) scheduler.rules.push_back(Game(n, n, 0, 0, Icon(n)));
  }
  static size_t Tries(const std::string& path) { return RequestsTo(path).size(); }
  bool AllIcons() const {
    for (GameTopListItem* item : list->ml_items)
      if (!item->m_texture2DIcon) return false;
    return true;
  }
};

TEST_F(ViewGameListIconsTest, IconsComeOneAtATimeInListOrder) {
  IconGames({"a", "b", "c"});
  OpenList();
  ASSERT_TRUE(StepUntil([this] { return AllIcons(); }));
  std::vector<std::string> order;
  for (const auto& r : backend().Requests())
    if (r["path"].get<std::string>().rfind("/content/pic/", 0) == 0) order.push_back(r["path"]);
  // Comparing the whole list also rules out a second request for the same icon.
  EXPECT_EQ(order, (std::vector<std::string>{Icon("a"), Icon("b"), Icon("c")}));
  for (GameTopListItem* item : list->ml_items) {
    ASSERT_NE(item->mh_spRenIcon->sprite, nullptr);
    EXPECT_NEAR(item->mh_spRenIcon->sprite->pixelsPerUnit(), 300, 1e-3f);  // landscape density
  }
}

TEST_F(ViewGameListIconsTest, AFailingIconBacksOffFromOneSecondDoublingToAMinuteWhileTheOthersArrive) {
  backend().SetFault(kBad, {{"fault", "status"}, {"status", 404}});
  IconGames({"bad", "good"});
  OpenList();
  GameTopListItem& bad = *list->ml_items[0];
  std::vector<float> waits;
  for (int frame = 0; frame < 130 * 60; ++frame) {
    NetStep();
    // Only changes are recorded, so the 60 that follows both the seventh and the eighth try
    // appears once. The first entry must be 1, so the first failure has to be in by the first
    // frame stepped here.
    if (waits.empty() || waits.back() != bad.retryWait()) waits.push_back(bad.retryWait());
  }
  EXPECT_NE(list->ml_items[1]->m_texture2DIcon, nullptr) << "a failing icon held back the next one";
  EXPECT_EQ(bad.m_texture2DIcon, nullptr);
  EXPECT_EQ(waits, (std::vector<float>{1, 2, 4, 8, 16, 32, 60}));
  // Tries at about 0, 1, 3, 7, 15, 31, 63 and 123 s; the ninth waits until about 183 s.
  EXPECT_EQ(Tries(kBad), 8u);
}

TEST_F(ViewGameListIconsTest, NoIconIsFetchedWhileTheListIsHiddenAndTheWaitGoesOnWhenItIsBack) {
  backend().SetFault(kBad, {{"fault", "status"}, {"status", 404}});
  IconGames({"bad"});
  OpenList();
  ASSERT_TRUE(StepUntil([] { return Tries(kBad) == 2; }, 60 * 3));  // at 0 and 1 s; the next waits 2 s
  CloseList();
  ASSERT_EQ(Tries(kBad), 2u);
  // Far longer than the 2 s wait, so a retry timer still running behind the hidden list would
  // show.
  NetSeconds(300);
  EXPECT_EQ(Tries(kBad), 2u) << "an icon was fetched while the list was hidden";
  backend().ClearFaults();
  Tap(BoxCentre(RedirectBox()));
  ASSERT_TRUE(StepUntil([this] { return list->gameObject().activeSelf() && Faded(); }, 600));
  ASSERT_TRUE(StepUntil([this] { return AllIcons(); }, 60 * 5));
  EXPECT_EQ(Tries(kBad), 3u);
  // Success clears the wait.
  EXPECT_EQ(list->ml_items[0]->retryWait(), 0);
}

TEST_F(ViewGameListIconsTest, AnIconPathWithASpaceStillArrives) {
  IconGames({"sleepy croc"});
  OpenList();
  ASSERT_TRUE(StepUntil([this] { return AllIcons(); }));
  EXPECT_EQ(Tries("/content/pic/100x100/sleepy%20croc.png"), 1u);
}

TEST_F(ViewGameListIconsTest, AnItemWithoutAnIconPathAsksForNothing) {
  scheduler.rules = {Game("none", "No icon")};
  IconGames({"a"});
  OpenList();
  ASSERT_TRUE(StepUntil([this] { return list->ml_items[1]->m_texture2DIcon != nullptr; }));
  // Five more seconds give a stray request for the first item time to appear.
  NetSeconds(5);
  size_t pictures = 0;
  for (const auto& r : backend().Requests())
    if (r["path"].get<std::string>().rfind("/content/", 0) == 0) ++pictures;
  EXPECT_EQ(pictures, 1u);
  EXPECT_EQ(list->ml_items[0]->mh_spRenIcon->sprite, nullptr);
}

}  // namespace
}  // namespace test
