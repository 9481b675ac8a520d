/*
 * Exercises the game list through taps: how items are placed and titled, which store page a press
 * opens, what the parental gate holds back, and what the game, the log and the backend are told.
 * Rules must be in the scheduler before the first OpenList, since items are built once from that
 * showing. Tests that need a store page without the gate call Facade(false) first. Layout is read
 * from the live objects and compared with GameListLayout or fixed numbers, and opened pages are
 * read from the logged url events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Split.h"
#include "engine/render/Text.h"
#include "sdk/Ads/Scenario/ScenarioGameTop.h"
#include "sdk/Views/Screens/GameTop/ButtonGameListItem.h"
#include "sdk/Views/Screens/GameTop/GameListLayout.h"
#include "sdk/Views/Screens/GameTop/GameTopFixture.h"
#include "sdk/Views/Screens/ParentControlButton.h"
#include "sdk/Views/Screens/ScreenRects.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/Scroll.h"

namespace test {
namespace {

constexpr const char* kClickServer = "https://click.example.com";

class ViewGameListTest : public GameTopFixture {
 protected:
  void SetUp() override {
    GameTopFixture::SetUp();
    ViewAdUnits::SetUrlDomins(kClickServer);
  }
  void Portrait() { Resize(720, 1280); }
  eng::Vec3 Local(const GameTopListItem& item) const { return item.transform().localPosition(); }
  // The y of the point that marks the end of the content. It is negative, because the list grows
  // downwards.
  float ScrollEnd() const { return list->mc_scroll->mh_transPointBottonRight->localPosition().y; }
  // Passes or fails the gate that stands in front of the list.
  void AnswerGate(bool right) {
    auto* gate = TambroViews::_this()->mc_viewsFullScreens->mc_viewParentControl;
    // The gate must have finished its opening animation before an answer is tapped.
    ASSERT_TRUE(StepUntil([gate] { return gate->gameObject().activeSelf() && !gate->isAnimating(); }, 300));
    // Taps the first button whose being the answer matches `right`, so false picks a wrong number.
    // The loop stops there because one tap settles the gate, which closes either way.
    for (ParentControlButton* b : gate->ml_butParentControl)
      if ((b->_number() == gate->_rndAnswer()) == right) {
        Tap(b->transform().position());
        break;
      }
    ASSERT_TRUE(StepUntil([gate] { return !gate->gameObject().activeSelf(); }, 600));
  }
};

// --- building and layout

TEST_F(ViewGameListTest, ThreeItemsInLandscapeStandInTwoColumns) {
  Games(3);
  OpenList();
  ASSERT_EQ(list->ml_items.size(), 3u);
  // Columns stand at 0.57 on either side of the middle and rows 0.52 apart, so the third item
  // starts the second row at -0.08 - 0.52 = -0.6. The scroll end lies another 0.6 below that.
  const float expected[3][2] = {{-0.57f, -0.08f}, {0.57f, -0.08f}, {-0.57f, -0.6f}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Local(*list->ml_items[i]).x, expected[i][0], 1e-5f) << i;
    EXPECT_NEAR(Local(*list->ml_items[i]).y, expected[i][1], 1e-5f) << i;
    EXPECT_EQ(list->ml_items[i]->mh_textTitle->text, "Game " + std::to_string(i));
  }
  EXPECT_NEAR(ScrollEnd(), -1.2f, 1e-5f);
}

TEST_F(ViewGameListTest, TwentyItemsInPortraitStandInOneColumnAndScrollToTheLast) {
  Portrait();
  Games(20);
  // Outside kids mode the install press at the end opens its page without the gate.
  Facade(false);
  OpenList();
  ASSERT_EQ(list->ml_items.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_NEAR(Local(*list->ml_items[i]).x, 0, 1e-5f) << i;
    EXPECT_NEAR(Local(*list->ml_items[i]).y, -0.144f - 0.355f * float(i), 1e-4f) << i;
  }
  // Item 19 stands at -0.144 - 6.745 = -6.889, and the end 0.41 lower, at -7.299.
  EXPECT_NEAR(ScrollEnd(), -0.144f - 0.355f * 19 - 0.41f, 1e-4f);
  // The last item lies far below the screen; a drag upwards brings it up, and its button opens its page.
  GameTopListItem& last = *list->ml_items[19];
  eng::Vec3 root = TambroViews::_this()->transform().position();
  // Each drag moves the finger up by 1.2 in ten steps, and dragging stops once the button is no
  // more than 0.5 below the middle. The bound of 12 ends the loop if the list does not move.
  for (int drag = 0; drag < 12 && last.mc_buttonGameListItem->transform().position().y < root.y - 0.5f; ++drag) {
    eng::Vec3 from{root.x, root.y - 0.6f, root.z};
    Down(from);
    for (int k = 1; k <= 10; ++k) Move({from.x, from.y + 0.12f * float(k), from.z});
    Up({from.x, from.y + 1.2f, from.z});
    // The next position is read only when the scroll has come to rest; a button still in motion
    // could slip away from the tap.
    ASSERT_TRUE(StepUntil([this] { return !list->mc_scroll->isGluing() && !list->mc_scroll->isGliding(); }, 600));
  }
  ASSERT_GT(last.mc_buttonGameListItem->transform().position().y, root.y - 1);
  Install(last);
  ASSERT_EQ(Urls(), (std::vector<std::string>{std::string(kClickServer) + "/click/g19"}));
}

TEST_F(ViewGameListTest, ItemsAreBuiltOnceFromTheRulesOfTheFirstShowing) {
  Games(3);
  OpenList();
  CloseList();
  Games(2);  // the scheduler's queue grew meanwhile
  // The widget is still open, so the list is reopened by a tap alone; OpenList would call Show on
  // the widget a second time.
  Tap(BoxCentre(RedirectBox()));
  ASSERT_TRUE(StepUntil([this] { return list->gameObject().activeSelf() && Faded(); }, 600));
  EXPECT_EQ(list->ml_items.size(), 3u);
}

TEST_F(ViewGameListTest, ALongTitleIsShrunkToItsWidthAndAShortOneKeepsItsSize) {
  scheduler.rules = {Game("a", "Hide and Seek with the Sleepy Crocodile in the Jungle"), Game("b", "Zoo")};
  for (bool portrait : {false, true}) {
    // On the second pass the list is already open, so the turn to portrait must refit the titles
    // in place.
    if (portrait) Portrait();
    if (!list->gameObject().activeSelf()) OpenList();
    const GameListLayout& l = GameListLayout::Of(portrait);
    eng::Text& longTitle = *list->ml_items[0]->mh_textTitle;
    eng::Text& shortTitle = *list->ml_items[1]->mh_textTitle;
    EXPECT_LE(TambroViews::WidthOf(longTitle), l.titleWidth) << portrait;
    EXPECT_LT(longTitle.fontSize, l.titleFont) << portrait;
    // One size larger would no longer fit: it is shrunk no more than it must be.
    longTitle.fontSize += 1;
    EXPECT_GT(TambroViews::WidthOf(longTitle), l.titleWidth) << portrait;
    EXPECT_EQ(shortTitle.fontSize, l.titleFont) << portrait;
  }
}

// Whether `title` fits the box on one line or two at `font`, broken at a space (anywhere without one).
bool FitsSomehow(eng::Text& probe, const std::string& title, int font, float width, float height) {
  // The probe's font and text are overwritten and not put back, so the caller must be done reading
  // them.
  probe.fontSize = font;
  std::vector<std::string> tries{title};
  bool spaced = title.find(' ') != std::string::npos;
  for (size_t i = 1; i < title.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so a break is tried only before a
    // character's first byte. A kana of three bytes is never split.
    bool startsCharacter = (static_cast<unsigned char>(title[i]) & 0xc0) != 0x80;
    // The space at a break is dropped: "Happy Farm" is tried as "Happy" over "Farm". A title
    // without spaces loses nothing.
    if (spaced ? title[i] == ' ' : startsCharacter)
      tries.push_back(title.substr(0, i) + "\n" + title.substr(spaced ? i + 1 : i));
  }
  for (const std::string& t : tries) {
    probe.text = t;
    if (TambroViews::WidthOf(probe) <= width && probe.height() <= height) return true;
  }
  return false;
}

TEST_F(ViewGameListTest, ATitleTakesTwoLinesBeforeItShrinksAndIsCutOnlyAtTheFloor) {
  const std::string ellipsis = "\u2026";
  struct Case {
    const char* title;
    int lines;
    bool cut;  // at the floor, ending with an ellipsis
  } cases[] = {
      {"Zoo", 1, false},
      {"The Very Long Adventures of the Sleepy Crocodile", 2, false},
      {"ワニのながいぼうけんとたのしいえほん", 2, false},
      {"The Very Long and Truly Endless Adventures of the Sleepy Crocodile and All His Friends in the Great "
       "Green Jungle",
       2, true},
  };
  // The titles are unique, so they serve as ids too.
  for (const Case& c : cases) scheduler.rules.push_back(Game(c.title, c.title));
  for (bool portrait : {false, true}) {
    if (portrait) Portrait();
    if (!list->gameObject().activeSelf()) OpenList();
    const GameListLayout& l = GameListLayout::Of(portrait);
    for (size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      std::string where = std::string(c.title) + (portrait ? " portrait" : " landscape");
      eng::Text& title = *list->ml_items[i]->mh_textTitle;
      // Width and height are measured in world units while the layout is in the card's units;
      // multiplying or dividing by this scale brings them together.
      float scale = std::abs(title.transform().lossyScale().y);
      std::vector<std::string> lines = eng::Split(title.text, '\n');
      ASSERT_EQ(int(lines.size()), c.lines) << where << ": " << title.text;
      EXPECT_LE(TambroViews::WidthOf(title), l.titleWidth * scale + 1e-5f) << where;
      EXPECT_GE(title.fontSize, l.titleMinFont) << where;
      EXPECT_LE(title.fontSize, l.titleFont) << where;
      // The block stays between the card's top and the install button.
      float y = title.transform().localPosition().y, half = title.height() / scale / 2;
      EXPECT_LE(y + half, l.titleTop + 1e-5f) << where;
      EXPECT_GE(y - half, l.installPosition.y + l.installSize.y / 2) << where;
      // A single line keeps the layout's position; only a block of two lines may be moved.
      if (c.lines == 1) {
        EXPECT_NEAR(y, l.titlePosition.y, 1e-6f) << where;
      }
      // Joins the lines back into one title. The space lost at the break is restored if the title
      // has spaces, while the Japanese title is joined without one.
      std::string shown = lines[0] + (c.lines == 2 && std::string(c.title).find(' ') != std::string::npos ? " " : "") +
                          (c.lines == 2 ? lines[1] : "");
      if (c.cut) {
        // Cutting is the last resort, so a cut title must already be at the smallest font.
        EXPECT_EQ(title.fontSize, l.titleMinFont) << where;
        ASSERT_GT(shown.size(), ellipsis.size()) << where;
        EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << where;
        std::string kept = shown.substr(0, shown.size() - ellipsis.size());
        // What stands before the ellipsis must be the title's own beginning, byte for byte. The
        // lengths here are bytes too, and the ellipsis takes three of them.
        EXPECT_EQ(std::string(c.title).substr(0, kept.size()), kept) << where;
        EXPECT_GT(kept.size(), std::string(c.title).size() / 3) << where << ": the lines are used, not left empty";
        continue;
      }
      EXPECT_EQ(shown, c.title) << where;
      // Nothing is shrunk that a size larger could show: one size up, one line and every break fail
      // (two lines may reach up from where one line at the layout's size ends).
      if (title.fontSize < l.titleFont) {
        int font = title.fontSize;
        title.fontSize = l.titleFont;
        title.text = c.title;
        // The height available runs from the highest allowed top down to the bottom edge of one
        // line at the layout's full size, which is why the title is first set to that size and
        // measured.
        float room = l.titleTop - (l.titlePosition.y - title.height() / scale / 2);
        // The title itself is the probe and is left changed; the portrait pass reads it again only
        // after Resize has laid the list out.
        EXPECT_FALSE(FitsSomehow(title, c.title, font + 1, l.titleWidth * scale, room * scale)) << where;
      }
    }
  }
}

TEST_F(ViewGameListTest, BadgesAndTheFrameFollowTheRecord) {
  // The last game has flags of 2 and 3, so a badge must appear for values other than 1 as well.
  scheduler.rules = {Game("plain", "A"), Game("paid", "B", 1, 0), Game("best", "C", 0, 1), Game("both", "D", 2, 3)};
  OpenList();
  struct Case {
    bool paid, best;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (int i = 0; i < 4; ++i) {
    const GameTopListItem& item = *list->ml_items[i];
    EXPECT_EQ(item.mh_objIsPayed->activeSelf(), cases[i].paid) << i;
    // The frame goes with the paid flag alone; a game that is only best has none.
    EXPECT_EQ(item.mh_spRenRect->shown(), cases[i].paid) << i;
    EXPECT_EQ(item.mh_objIsBest->activeSelf(), cases[i].best) << i;
    // The rules do carry a description, "about " and the title, yet the list does not show it.
    EXPECT_FALSE(item.mh_textDesc->shown()) << i;
  }
}

TEST_F(ViewGameListTest, InstallButtonsAndCardsStayInsideTheScreenWidthAtEverySize) {
  Games(4);
  for (auto [w, h] : kScreenSizes) {
    Resize(w, h);
    // Opened at the first size only; the later sizes reach a list that is already on screen.
    if (!list->gameObject().activeSelf()) OpenList();
    // Half the visible width in world units. Positions are taken relative to the views root, so an
    // object fits if its distance from the middle plus half its own width stays within this.
    float half = TambroViews::_this()->_screenFullSize().x / 2;
    float centre = TambroViews::_this()->transform().position().x;
    for (GameTopListItem* item : list->ml_items) {
      float x = item->transform().position().x - centre;
      float scale = item->transform().lossyScale().x;
      float cardHalf = item->mh_spRenBg->size.x / 2 * scale;
      EXPECT_LE(std::abs(x) + cardHalf, half + 1e-4f) << w << "x" << h;
      const eng::BoxCollider2D& box = *item->mc_buttonGameListItem->mh_boxCollider;
      float bx = item->mc_buttonGameListItem->transform().position().x - centre;
      EXPECT_LE(std::abs(bx) + box.size().x / 2 * scale, half + 1e-4f) << w << "x" << h;
      // The install text fits its button.
      EXPECT_LE(TambroViews::WidthOf(*item->mh_textButInstall), box.size().x * scale) << w << "x" << h;
    }
  }
}

// --- the store pages

TEST_F(ViewGameListTest, OutsideKidsModeAPressOpensTheStorePageAtOnce) {
  Games(2);
  Facade(false);
  OpenList();
  // Presses the second item, so a page taken from the first rule would be noticed.
  Install(*list->ml_items[1]);
  EXPECT_EQ(Urls(), (std::vector<std::string>{std::string(kClickServer) + "/click/g1"}));
  EXPECT_FALSE(TambroViews::_this()->mc_viewsFullScreens->mc_viewParentControl->gameObject().activeSelf());
}

TEST_F(ViewGameListTest, InKidsModeTheStorePageWaitsForTheParentalGate) {
  Games(2);
  Facade(true);
  OpenList();
  Install(*list->ml_items[0]);
  EXPECT_TRUE(Urls().empty());
  // A wrong answer closes the gate and drops the request, so the button has to be pressed again to
  // get another question.
  AnswerGate(false);
  EXPECT_TRUE(Urls().empty()) << "a wrong sum opened the store";
  Install(*list->ml_items[0]);
  AnswerGate(true);
  EXPECT_EQ(Urls(), (std::vector<std::string>{std::string(kClickServer) + "/click/g0"}));
  // Passing the gate leads back to the list, which stays open behind the store page.
  EXPECT_TRUE(list->gameObject().activeSelf());
}

TEST_F(ViewGameListTest, WithoutAFacadeTheGateStillGuardsTheStore) {
  Games(1);
  OpenList();
  Install(*list->ml_items[0]);
  // No facade has been created, so nothing has set a kids mode either way, and the gate must come
  // up by default.
  EXPECT_TRUE(TambroViews::_this()->mc_viewsFullScreens->mc_viewParentControl->gameObject().activeSelf());
  EXPECT_TRUE(Urls().empty());
}

TEST_F(ViewGameListTest, AClickPathWithSpacesOpensPercentEncoded) {
  auto rule = std::make_shared<RuleGameTop>();
  rule->m_ruleCrossData.SetDataFromGameTop("x", "/click/Tooth Fairy?name=Bär & Co", "", "T", "", 0, 0);
  scheduler.rules = {rule};
  Facade(false);
  OpenList();
  Install(*list->ml_items[0]);
  // Each space becomes %20 and the two UTF-8 bytes of ä become %C3%A4, while ?, = and & stay as
  // they are because they divide the query.
  EXPECT_EQ(Urls(),
            (std::vector<std::string>{std::string(kClickServer) + "/click/Tooth%20Fairy?name=B%C3%A4r%20&%20Co"}));
}

// --- the close button and the game

TEST_F(ViewGameListTest, ClosingHandsTheScreenBackToTheGameAndTheWidget) {
  Games(2);
  OpenList();
  auto* layer = TambroViews::_this()->mc_viewsFullScreens;
  EXPECT_TRUE(layer->mh_collider_2D->enabled);
  EXPECT_TRUE(gameTop->_isPause());
  // The game hears true when the list opens and false when it closes, once each.
  EXPECT_EQ(scheduler.before, std::vector<bool>{true});
  CloseList();
  EXPECT_EQ(scheduler.before, (std::vector<bool>{true, false}));
  std::vector<std::string> views;
  for (const auto& e : Events("view")) views.push_back(e["name"].get<std::string>() + " " + e["op"].get<std::string>());
  // There is no "gametop hide": the widget is paused behind the list, not hidden, and so needs no
  // second show on the way back.
  EXPECT_EQ(views, (std::vector<std::string>{"gametop show", "gamelist show", "gamelist hide"}));
  EXPECT_FALSE(layer->mh_collider_2D->enabled);
  EXPECT_FALSE(gameTop->_isPause());
  EXPECT_TRUE(gameTop->gameObject().activeSelf());
  EXPECT_TRUE(gameTop->mh_spRenBg->shown());
  EXPECT_FLOAT_EQ(gameTop->openShare(), 1);
  EXPECT_TRUE(RedirectBox().enabled);
}

TEST_F(ViewGameListTest, TheTargetsNameTheCloseButtonAndEveryItem) {
  Games(3);
  OpenList();
  // The targets are read after two more frames, and the last event is the one that describes the
  // list as it stands now.
  Steps(2);
  std::vector<std::string> names;
  ASSERT_FALSE(Events("targets").empty());
  const nlohmann::json line = Events("targets").back();
  for (const auto& t : line["items"]) names.push_back(t["name"]);
  for (const char* n : {"sdk:gamelist:close", "sdk:gamelist:0", "sdk:gamelist:1", "sdk:gamelist:2"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
}

// --- the backend's events

TEST_F(ViewGameListTest, TheFourEventsReachTheBackend) {
  Games(2);
  Facade(false);
  OpenList();
  Install(*list->ml_items[1]);
  // The events travel over the network, so all four must have arrived before any is looked at.
  ASSERT_TRUE(
      StepUntil([] { return RequestsTo("/api/ETClick").size() == 2 && RequestsTo("/api/ETShow").size() == 2; }));
  // Requests come in the order they were received, which puts the widget's pair at index 0 and the
  // list's at 1.
  auto shows = RequestsTo("/api/ETShow"), clicks = RequestsTo("/api/ETClick");
  // The widget's showing and click (unit 3), the list's showing and its item's click (unit 4); network 9, price 0.
  EXPECT_EQ(Field(shows[0], "AdTypeId"), "3");
  EXPECT_EQ(Field(shows[1], "AdTypeId"), "4");
  EXPECT_EQ(Field(clicks[0], "AdTypeId"), "3");
  EXPECT_EQ(Field(clicks[1], "AdTypeId"), "4");
  EXPECT_EQ(Field(clicks[1], "TambroAdId"), "g1");
  for (const auto& r : {shows[0], shows[1], clicks[0], clicks[1]}) {
    EXPECT_EQ(Field(r, "AdNetworkId"), "9");
    EXPECT_EQ(Field(r, "AdPriceLevel"), "0");
    EXPECT_EQ(Field(r, "RuleId"), "0");
  }
  // The widget's showing concerns no single game, so the field is left out, not sent empty.
  EXPECT_EQ(Field(shows[0], "TambroAdId"), "(absent)");
  // The widget's listener hears the tap on the widget but not the install press, although the
  // backend gets two clicks.
  EXPECT_EQ(listener.heard, std::vector<std::string>{"clicked"});
}

// --- the real scheduler

TEST_F(ViewGameListTest, TheListIsBuiltFromTheGameTopSchedulersOwnQueue) {
  ScenarioGameTop::Create();
  ScenarioGameTop* real = ScenarioGameTop::mc_this;
  ASSERT_NE(real, nullptr);
  real->SetScenario({Game("farm", "Happy Farm"), Game("space", "Space Kids")});
  std::vector<bool> told;
  // The callback given here takes the place of the double's record, and the list must reach it
  // through the real scheduler.
  real->Show([&told](bool b) { told.push_back(b); }, nullptr);
  // Takes over from the double before the list is first opened, as the items are built from
  // whichever scheduler is set then.
  Schedulers::mc_gameTop = real;
  OpenList();
  ASSERT_EQ(list->ml_items.size(), 2u);
  EXPECT_EQ(list->ml_items[1]->m_data.m_tambroAdId, "space");
  EXPECT_EQ(told, std::vector<bool>{true});
  CloseList();
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace test
