/*
 * Drives the language screen by taps and checks what it leaves behind: the active language in
 * Locales, the number in Prefs, the texts and colours on screen, the pause and finish callbacks
 * and the trace. A typical test opens the screen through the singleton's Show, waits for the fader
 * and taps a button found by its language id. A tap on a language acts at once on Locales and on
 * this screen, while the other views are re-texted only on closing. Callbacks land in calls as
 * they run, so comparing the vector checks order and count together.
 */
#include <algorithm>
#include <set>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/storage/Prefs.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/LanguagesButton.h"
#include "sdk/Views/Screens/PageFixture.h"
#include "sdk/Views/Screens/ScreenRects.h"
#include "sdk/Views/Screens/ViewLanguages.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/Scroll.h"

namespace test {
namespace {

constexpr int32_t kEnglish = 10, kRussian = 30, kGerman = 15, kJapanese = 22;

class ViewLanguagesTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    view = layer->mc_viewLanguages;
  }
  void Open() {
    // Show only starts the fade, and the view is not active until the fader is black. SettleFade
    // has to run before a tap is aimed at a button.
    ViewLanguages::_this()->Show(OnPause(), OnFinish());
    SettleFade();
  }
  void Close() {
    // The closing fade need not have begun when the tap returns, so Settle comes first and
    // SettleFade after it.
    Tap(Centre(*view->mc_butQuit));
    Settle();
    SettleFade();
  }
  LanguagesButton* ButtonOf(int32_t id) const {
    for (LanguagesButton* b : view->ml_buttonLanguageItems)
      if (b->_languageID() == id) return b;
    return nullptr;
  }
  // Scrolls the button into view if need be and taps it.
  void Choose(int32_t id) {
    LanguagesButton* b = ButtonOf(id);
    // A failed ASSERT leaves only Choose, not the test that called it, so the lines after a Choose
    // still run, with the old language active.
    ASSERT_NE(b, nullptr) << id;
    // Clear of the header strip over the list's top.
    float half = LanguagesButton::kHeight / 2 * view->mh_transListButtonsLanguages->lossyScale().y;
    // Measured from the screen's centre, with the top edge at 1. With a header 0.3 high and a half
    // height of 0.1 the limit for the button's centre is 1 - 0.3 - 0.1 + 0.01 = 0.61, which puts
    // its upper edge at the header's lower edge, give or take 0.01.
    float top = 1 - view->mh_boxHeader->size().y - half + 0.01f;
    ASSERT_TRUE(ScrollIntoView(*b, top)) << id;
    Tap(Centre(*b));
    Settle();
  }
  int32_t Active() const { return Locales::_this()->GetLanguage(); }
  std::vector<nlohmann::json> SettingLines() const { return Events("setting"); }

  ViewLanguages* view = nullptr;
};

TEST_F(ViewLanguagesTest, EveryLanguageOfTheTableHasAButtonWithItsFlagAndItsOwnName) {
  const auto& available = Locales::_this()->_languagesAvailable();
  ASSERT_EQ(available.size(), 21u);
  ASSERT_EQ(view->ml_buttonLanguageItems.size(), available.size());
  std::set<std::string> names;
  for (LanguagesButton* b : view->ml_buttonLanguageItems) {
    EXPECT_EQ(b->mh_sprFlag->sprite, Locales::_this()->GetLanguageFlag(b->_languageID()));
    EXPECT_NE(b->mh_sprFlag->sprite, nullptr);
    EXPECT_NE(b->mh_text->text.find_first_not_of(' '), std::string::npos);
    // rfind from position 0 can match only at the very start of the text, and the keys of this
    // view's texts begin with its name.
    EXPECT_EQ(b->mh_text->text.rfind("ViewLanguages", 0), std::string::npos) << "a key, not a name";
    names.insert(b->mh_text->text);
  }
  EXPECT_EQ(names.size(), available.size());
  EXPECT_EQ(ButtonOf(kRussian)->mh_text->text, "Русский");
  EXPECT_EQ(view->mc_buttonLanguageActive, ButtonOf(Active()));
}

TEST_F(ViewLanguagesTest, ItOpensBehindTheFaderAndClosesThroughItWithOnePauseAndOneFinish) {
  ViewLanguages::_this()->Show(OnPause(), OnFinish());
  EXPECT_TRUE(calls.empty()) << "nothing before the screen is black";
  EXPECT_FALSE(view->gameObject().activeSelf());
  // Stops on the very frame in which pause arrives, so the two checks below see the moment the
  // fader is black and the view has just been switched on. The limit of 240 frames, 4 s, keeps a
  // missing callback from hanging the test.
  for (int i = 0; i < 240 && calls.empty(); ++i) Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"pause"}));
  EXPECT_TRUE(TambroViews::_this()->mc_fader->m_isFaderBlack());
  EXPECT_TRUE(view->gameObject().activeSelf());
  SettleFade();
  Tap(Centre(*view->mc_butQuit));
  Tap(Centre(*view->mc_butQuit));  // a second tap while it closes
  Settle();
  SettleFade();
  EXPECT_EQ(calls, (std::vector<std::string>{"pause", "finish"}));
  EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(ViewLanguagesTest, ASecondShowWhileOpenIsRefusedAndOnlyFinished) {
  Open();
  std::vector<std::string> second;
  // The refusal has to answer within the call itself, as no frame is stepped before second is
  // compared. Its finish comes without a pause, so a caller that waits for finish is not left
  // hanging.
  ViewLanguages::_this()->Show([&second] { second.push_back("pause"); }, [&second] { second.push_back("finish"); });
  EXPECT_EQ(second, (std::vector<std::string>{"finish"}));
  EXPECT_NE(errors.text().find("Show while open"), std::string::npos);
  Close();
  EXPECT_EQ(calls, (std::vector<std::string>{"pause", "finish"}));
}

TEST_F(ViewLanguagesTest, AShowWhileItClosesIsRefusedAndTheFirstCallerStillFinishesOnce) {
  Open();
  Tap(Centre(*view->mc_butQuit));
  // The closing fade starts some frames after the tap, so the loop looks for its first frame: the
  // view is on its way out but not yet gone.
  for (int i = 0; i < 60 && !TambroViews::_this()->mc_fader->fading(); ++i) Step();
  ASSERT_TRUE(TambroViews::_this()->mc_fader->fading());
  std::vector<std::string> second;
  ViewLanguages::_this()->Show([&second] { second.push_back("pause"); }, [&second] { second.push_back("finish"); });
  EXPECT_EQ(second, (std::vector<std::string>{"finish"}));
  SettleFade();
  EXPECT_EQ(calls, (std::vector<std::string>{"pause", "finish"}));
  EXPECT_FALSE(view->gameObject().activeSelf());
  Open();  // and it opens again afterwards
  EXPECT_TRUE(view->gameObject().activeSelf());
}

TEST_F(ViewLanguagesTest, TappingTheActiveLanguageDoesNothing) {
  Open();
  int32_t before = Active();
  trace.clear();
  Choose(before);
  EXPECT_EQ(Active(), before);
  EXPECT_TRUE(SettingLines().empty());
  EXPECT_TRUE(Events("language").empty());
  EXPECT_EQ(view->mc_buttonLanguageActive, ButtonOf(before));
}

TEST_F(ViewLanguagesTest, AnotherLanguageIsActiveAndStoredAtOnceAndThisScreenShowsIt) {
  Open();
  ASSERT_EQ(Active(), kEnglish);
  std::string englishTitle = view->mh_textTitle->text;
  Choose(kRussian);
  // Stored before the screen closes: a phone may kill the app in the background.
  EXPECT_EQ(eng::Prefs::GetInt(Locales::mk_language), kRussian);
  EXPECT_EQ(Active(), kRussian);
  EXPECT_EQ(view->mc_buttonLanguageActive, ButtonOf(kRussian));
  EXPECT_EQ(ButtonOf(kRussian)->mh_spRen->color, TambroViews::_this()->GetButtonColorActive());
  EXPECT_EQ(ButtonOf(kEnglish)->mh_spRen->color, TambroViews::_this()->GetButtonColorDisabled());
  EXPECT_EQ(view->mh_textTitle->text, "Выберите язык");
  EXPECT_NE(view->mh_textTitle->text, englishTitle);
  auto lines = SettingLines();
  // The trace is not cleared after opening, so a single line also means that the opening itself
  // wrote no setting.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["key"], "language");
  EXPECT_EQ(lines[0]["value"], kRussian);
}

TEST_F(ViewLanguagesTest, ALanguageSetBeforeItOpensIsTheOneItShowsActiveAndTitlesIn) {
  Locales::_this()->SetLanguageActive(kRussian);
  Open();
  EXPECT_EQ(view->mc_buttonLanguageActive, ButtonOf(kRussian));
  EXPECT_EQ(ButtonOf(kEnglish)->mh_spRen->color, TambroViews::_this()->GetButtonColorDisabled());
  EXPECT_EQ(view->mh_textTitle->text, "Выберите язык");
  Choose(kEnglish);
  EXPECT_EQ(Active(), kEnglish) << "English is not the active one, so the tap changes it";
}

TEST_F(ViewLanguagesTest, OtherViewsTakeTheNewTextsWhenItClosesAndNotBefore) {
  ViewParentControl* gate = layer->mc_viewParentControl;
  Open();
  Choose(kGerman);
  EXPECT_EQ(gate->mh_textTitle1->text, "For parents") << "the other views wait for the close";
  Close();
  EXPECT_NE(gate->mh_textTitle1->text, "For parents");
  EXPECT_EQ(gate->mh_textTitle1->text, Locales::_this()->GetLocale("ViewParentControltitle1"));
}

TEST_F(ViewLanguagesTest, BackToTheOpeningLanguageBeforeClosingDoesNotReTextTheOtherViews) {
  ViewParentControl* gate = layer->mc_viewParentControl;
  Open();
  Choose(kGerman);
  // The language at closing equals the one at opening, so there is nothing for the other views to
  // take over.
  Choose(kEnglish);
  gate->mh_textTitle1->text = "untouched";  // a re-text would overwrite it
  Close();
  EXPECT_EQ(gate->mh_textTitle1->text, "untouched");
  EXPECT_EQ(Active(), kEnglish);
  EXPECT_EQ(SettingLines().size(), 2u);
}

TEST_F(ViewLanguagesTest, TheChoiceSurvivesARestartWithTheSameDataFolder) {
  Open();
  Choose(kJapanese);
  // A kill: no close, no quit. The next start reads the store anew.
  SdkSingletons::ResetAll();
  // Locales::Create comes after the store is open, because the stored language has to be readable
  // when Locales picks its own. From here on only the new Locales is asked, not the view.
  eng::Prefs::Open(dataDir);
  Locales::Create();
  EXPECT_EQ(Locales::_this()->GetLanguage(), kJapanese);
}

TEST_F(ViewLanguagesTest, ADragOverTheListScrollsAndChoosesNothing) {
  // In portrait the 21 buttons stand in one column with a step of 0.25, so the first and last are
  // 20 * 0.25 = 5 units apart before scaling, on a screen 2 units high. That makes the list
  // scroll.
  Resize(720, 1280);
  Open();
  ASSERT_TRUE(view->isScrolling());
  int32_t before = Active();
  LanguagesButton* b = view->ml_buttonLanguageItems[3];
  float y = Centre(*b).y;
  Drag(Centre(*b), 0.3f, 10);
  Settle();
  EXPECT_EQ(Active(), before);
  EXPECT_GT(Centre(*b).y, y + 0.25f);
}

// A table of five languages: two columns in landscape, filled row by row.
TEST_F(ViewLanguagesTest, FiveLanguagesInLandscapeFillRowsOfTwo) {
  for (size_t i = 5; i < view->ml_buttonLanguageItems.size(); ++i)
    view->ml_buttonLanguageItems[i]->gameObject().SetActive(false);
  view->ml_buttonLanguageItems.resize(5);
  view->SetLandscape();
  EXPECT_EQ(view->columns(), 2);
  EXPECT_FALSE(view->isScrolling());
  // Index i stands in column i % 2, at x -0.55 or 0.55, and in row i / 2, at y -0.61 - 0.25 * row.
  // Index 4 is column 0, row 2: -0.61 - 0.5 = -1.11.
  const float expected[5][2] = {{-0.55f, -0.61f}, {0.55f, -0.61f}, {-0.55f, -0.86f}, {0.55f, -0.86f}, {-0.55f, -1.11f}};
  for (int i = 0; i < 5; ++i) {
    eng::Vec3 p = view->ml_buttonLanguageItems[size_t(i)]->transform().localPosition();
    EXPECT_NEAR(p.x, expected[i][0], 1e-5f) << i;
    EXPECT_NEAR(p.y, expected[i][1], 1e-5f) << i;
  }
  view->SetPortrait();
  EXPECT_EQ(view->columns(), 1);
  EXPECT_NEAR(view->ml_buttonLanguageItems[4]->transform().localPosition().y, -0.68f - 0.25f * 4, 1e-5f);
}

// At every size: no two buttons overlap, each lies across the screen's width, the
// title and close button stay on screen, and every language can be reached and chosen by taps.
TEST_F(ViewLanguagesTest, AllLanguagesFitAndCanBeChosenByTapsAtEverySize) {
  for (const auto& [w, h] : kScreenSizes) {
    Resize(w, h);
    Open();
    TambroViews* root = TambroViews::_this();
    eng::Vec2 full = root->_screenFullSize();
    Rect screen = Around(root->transform().position(), full.x, full.y);
    float scale = view->mh_transListButtonsLanguages->lossyScale().x;
    std::vector<Rect> boxes;
    for (LanguagesButton* b : view->ml_buttonLanguageItems) {
      Rect r = Around(Centre(*b), LanguagesButton::kWidth * scale, LanguagesButton::kHeight * scale);
      EXPECT_GE(r.left, screen.left - 1e-4f) << w << "x" << h << " " << b->_languageID();
      EXPECT_LE(r.right, screen.right + 1e-4f) << w << "x" << h << " " << b->_languageID();
      if (!view->isScrolling()) {
        EXPECT_TRUE(screen.Holds(r)) << w << "x" << h << " " << b->_languageID();
      }
      // Two boxes are apart if one ends before the other begins on either axis. The 1e-4 lets
      // neighbours touch, and boxes holds only the earlier buttons, so a button is not compared
      // with itself.
      for (const Rect& o : boxes)
        EXPECT_TRUE(r.right <= o.left + 1e-4f || o.right <= r.left + 1e-4f || r.top <= o.bottom + 1e-4f ||
                    o.top <= r.bottom + 1e-4f)
            << w << "x" << h << " " << b->_languageID();
      boxes.push_back(r);
      // The name stays on its button.
      const eng::Text& name = *b->mh_text;
      EXPECT_LE(name.transform().position().x + name.width(), r.right + 1e-4f) << w << "x" << h << " " << name.text;
    }
    eng::Vec2 close = view->mc_butQuit->mh_boxCollider->size();
    EXPECT_TRUE(screen.Holds(Around(Centre(*view->mc_butQuit), close.x, close.y))) << w << "x" << h;
    const eng::Text& title = *view->mh_textTitle;
    Rect titleBox = Around(title.transform().position(), title.width(), title.height());
    EXPECT_TRUE(screen.Holds(titleBox)) << w << "x" << h;
    Rect closeBox = Around(Centre(*view->mc_butQuit), close.x, close.y);
    // The title may share its height with the close button only if it ends to the left of it;
    // otherwise it has to lie wholly below.
    EXPECT_TRUE(titleBox.right <= closeBox.left || titleBox.top <= closeBox.bottom) << w << "x" << h;
    for (LanguagesButton* b : view->ml_buttonLanguageItems) {
      Choose(b->_languageID());
      EXPECT_EQ(Active(), b->_languageID()) << w << "x" << h;
    }
    // Puts the opening language back, so closing re-texts nothing and the next size starts from
    // English again.
    Choose(kEnglish);
    Close();
  }
}

TEST_F(ViewLanguagesTest, ItsButtonsAreTargetsByLanguageId) {
  Open();
  Step();
  auto lines = Events("targets");
  ASSERT_FALSE(lines.empty());
  std::set<std::string> names;
  for (const auto& item : lines.back()["items"]) names.insert(item["name"]);
  EXPECT_TRUE(names.count("sdk:languages:close"));
  EXPECT_TRUE(names.count("sdk:languages:30"));
  EXPECT_TRUE(names.count("sdk:languages:10"));
}

}  // namespace
}  // namespace test
