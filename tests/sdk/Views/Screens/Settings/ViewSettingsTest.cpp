/*
 * Drives the settings screen as a player would, by taps and single frames, and checks what the
 * game, the store and the trace get to see. The fixture starts a real centre from `config`. A test
 * then goes through the gate with Call or Open, taps, lets things settle, and compares the
 * recorded callbacks, the stored switch values, the traced events or the opened addresses.
 * Fixtures that need another config or resource tree must prepare it before the base SetUp,
 * because the centre starts there. Both are global, so TearDown puts them back for the next test.
 */
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/TambroCenter.h"
#include "sdk/TambroConfig.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/Common/ButtonTextLine.h"
#include "sdk/Views/Screens/Settings/ButtonSettingSwitch.h"
#include "sdk/Views/Screens/Settings/SettingsFixture.h"
#include "sdk/Views/Screens/Settings/SubViewSettingLegal.h"
#include "sdk/Views/Screens/Settings/SubViewSettingMain.h"
#include "sdk/Views/Screens/Settings/SubViewSettingSupport.h"
#include "sdk/Views/Screens/ViewLanguages.h"
#include "sdk/Views/Screens/ViewLegal.h"

namespace test {
namespace {

class ViewSettingsTest : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    // The centre takes its settings here, so a derived fixture has to fill `config` before it
    // calls this SetUp; a later change would not reach the centre.
    UseCentre(config);
    // The view holds the tab by a more general type. The cast gives access to its switches and
    // flag, and the assertion stops a test before it would use a null pointer.
    main = dynamic_cast<SubViewSettingMain*>(view->mc_subViewSettingMain);
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    // A handler set by a derived fixture captures `this`, so it has to go before the fixture does.
    // The default config then replaces the one this test put in place globally.
    eng::UrlOpener::SetHandler(nullptr);
    TambroConfig::Use(TambroConfig{});
    SettingsFixture::TearDown();
  }
  // The real centre, started with `config` (no backend).
  void UseCentre(const TambroConfig& config = {}) {
    // The config is put in place before the component is created and initialised, so that both
    // steps already run with it.
    TambroConfig::Use(config);
    centre = eng::GameObject::Create("Centre")->AddComponent<TambroCenter>();
    centre->Init(nullptr);
  }
  // Taps the switch and steps through its press.
  void Toggle(ButtonSettingSwitch& s) {
    TapButton(s);
    // The limit of 60 frames, one second, keeps a switch that gets stuck from hanging the run. A
    // normal slide needs seven or eight.
    for (int i = 0; i < 60 && s.isPressing(); ++i) Step();
  }
  // The point's x inside the switch: 0.04 when on, -0.04 when off.
  float KnobX(const ButtonSettingSwitch& s) const { return s.mh_transSwitchPoint->localPosition().x; }
  // The whole list is compared, so a callback that is missing, repeated or out of order fails as
  // well. The other conditions see to it that taps reach the game again and that the screen is
  // both hidden and closed.
  bool ClosedAndLetGo() const {
    return calls == std::vector<std::string>{"before(true)", "before(false)", "finish"} && !Blocked() &&
           !view->gameObject().activeSelf() && !view->isOpen();
  }

  TambroConfig config;  // what the centre starts with
  TambroCenter* centre = nullptr;
  SubViewSettingMain* main = nullptr;
};

// --- the gate in front

TEST_F(ViewSettingsTest, ARefusedGateClosesTheCallAndTheScreenNeverShows) {
  // There are two ways to be refused: the first round taps the button GateButton(false) gives, the
  // second the gate's close button. Both must end the call alike, and the second round also shows
  // that a refused call leaves nothing behind that stops a new one.
  for (bool close : {false, true}) {
    trace.clear();
    Call();
    EXPECT_EQ(calls, (std::vector<std::string>{"before(true)"}));
    EXPECT_TRUE(Blocked()) << "the game takes no taps behind the gate";
    TapButton(close ? *gate->mc_butClosed : *GateButton(false));
    Settle();
    EXPECT_TRUE(ClosedAndLetGo()) << "close " << close;
    // The trace was cleared at the start of the round, so these are this round's events and none
    // may speak of the settings.
    for (const auto& e : Events("view")) EXPECT_NE(e["name"], "settings") << e.dump();
    EXPECT_EQ(Shown(), nullptr);
  }
}

TEST_F(ViewSettingsTest, APassedGateFadesToTheMainTabAndThePlayButtonFadesBackToTheGame) {
  Call();
  TapButton(*GateButton(true));
  // Through the gate's close and the fade to black the screen is not there yet.
  for (int i = 0; i < 600 && !view->gameObject().activeSelf(); ++i) Step();
  // The loop above also ends after 600 frames without success, so this tells a screen that
  // appeared from one that never came. Stopping on the very frame it appears is what lets the next
  // checks see the black fader and the missing tab.
  ASSERT_TRUE(view->gameObject().activeSelf());
  EXPECT_TRUE(TambroViews::_this()->mc_fader->m_isFaderBlack()) << "it appears behind black";
  EXPECT_EQ(view->mi_subViewSettingActive, nullptr) << "the first tab comes when the fade is clear";
  Settle();
  EXPECT_EQ(Shown(), main);
  EXPECT_EQ(view->mi_subViewSettingActive, main);
  EXPECT_EQ(calls, (std::vector<std::string>{"before(true)"}));
  EXPECT_TRUE(Blocked());
  // Targets are traced more than once on the way in. The last line is the one that describes the
  // main tab, so the names are taken from there.
  auto lines = Events("targets");
  ASSERT_FALSE(lines.empty());
  std::vector<std::string> names;
  for (const auto& item : lines.back()["items"]) names.push_back(item["name"]);
  for (const char* n : {"sdk:settings:music", "sdk:settings:sound", "sdk:settings:language", "sdk:settings:play",
                        "sdk:settings:tabLegal"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;

  TapButton(*view->mc_butPlay);
  // Stepping stops as soon as the second callback arrives. Settle would run on through the fade,
  // and the black screen at the handover could no longer be seen.
  for (int i = 0; i < 600 && calls.size() < 2; ++i) Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"before(true)", "before(false)"}));
  EXPECT_TRUE(TambroViews::_this()->mc_fader->m_isFaderBlack()) << "the game gets its screen back behind black";
  // The game has been told, but the fade back is still running, so taps stay blocked until
  // "finish".
  EXPECT_TRUE(Blocked());
  Settle();
  EXPECT_TRUE(ClosedAndLetGo());
  // And it opens again.
  Open();
  EXPECT_EQ(Shown(), main);
}

TEST_F(ViewSettingsTest, ASecondCallWhileOpenIsAnsweredAtOnceAndTheFirstKeepsItsScreen) {
  Open();
  LogCapture log;
  std::vector<std::string> second;
  // The second caller writes to a list of its own, so its three answers can't be confused with
  // those in `calls`. It gets the full sequence at once and is not left waiting for a screen that
  // belongs to somebody else.
  ViewSettings::_this()->Show([&second](bool b) { second.push_back(b ? "before(true)" : "before(false)"); },
                              [&second] { second.push_back("finish"); });
  EXPECT_EQ(second, (std::vector<std::string>{"before(true)", "before(false)", "finish"}));
  EXPECT_NE(log.text().find("Show while open"), std::string::npos);
  EXPECT_EQ(Shown(), main);
  // Closing now must still complete the first caller's sequence, which shows that the second call
  // did not take over its callbacks.
  TapButton(*view->mc_butPlay);
  Settle();
  EXPECT_TRUE(ClosedAndLetGo());
}

// --- the switches

TEST_F(ViewSettingsTest, MusicOffSlidesTheKnobThenStoresOneAndReopeningShowsItOff) {
  Open();
  ButtonSettingSwitch& music = *main->mc_butMusic;
  ASSERT_TRUE(music._status());
  // The knob's place and the track's colour both follow the state, so the starting point of each
  // is fixed before the tap.
  EXPECT_FLOAT_EQ(KnobX(music), 0.04f);
  EXPECT_EQ(music.mh_spRen->color, ButtonSettingSwitch::kColorOn);
  trace.clear();
  TapButton(music);
  float last = KnobX(music);
  int frames = 0;
  while (music.isPressing() && frames < 60) {
    // The key may be absent or hold 0 while the knob moves; both mean on. Just the value 1 would
    // say that the change was stored too early. The check comes before the step because the last
    // step is the one that stores.
    EXPECT_FALSE(eng::Prefs::HasKey(TambroCenter::mk_music) && eng::Prefs::GetInt(TambroCenter::mk_music) == 1)
        << "stored only at the end of the slide";
    Step();
    ++frames;
    // The knob may stand still or move left, but never back to the right; the small margin allows
    // for rounding.
    EXPECT_LE(KnobX(music), last + 1e-6f);
    last = KnobX(music);
  }
  // 1 / 8.9 s at 60 frames a second: the slide ends on its seventh or eighth frame.
  EXPECT_GE(frames, 6);
  // 60 / 8.9 is about 6.7 frames, hence seven or eight, and the bounds leave one frame more on
  // either side.
  EXPECT_LE(frames, 9);
  EXPECT_FALSE(music._status());
  EXPECT_FLOAT_EQ(KnobX(music), -0.04f);
  EXPECT_EQ(music.mh_spRen->color, ButtonSettingSwitch::kColorOff);
  EXPECT_EQ(music.mh_spRenIcon->color, ButtonSettingSwitch::kColorOff);
  // The stored value is the reverse of the switch: 1 is off and 0 is on. With 0 as the default, a
  // key that was never written reads as on and fails here.
  EXPECT_EQ(eng::Prefs::GetInt(TambroCenter::mk_music, 0), 1);
  EXPECT_FALSE(centre->GetMusic());
  EXPECT_TRUE(centre->GetSound()) << "the other switch is untouched";
  // One tap gives one event, however many frames the slide took, and its value is the switch's
  // state, not the reversed number in the store.
  auto changes = Events("setting");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0]["key"], "music");
  EXPECT_EQ(changes[0]["value"], false);
  EXPECT_EQ(calls, (std::vector<std::string>{"before(true)"})) << "a switch does not close the screen";

  TapButton(*view->mc_butPlay);
  Settle();
  // This turns the switch on by itself, without a tap, while the store still says off. Reopening
  // can then show off just if it reads the stored state again.
  music.SetStatus(true);  // what a stale switch would show
  Open();
  EXPECT_FALSE(music._status()) << "the main tab reads the stored state";
  EXPECT_FLOAT_EQ(KnobX(music), -0.04f);
}

TEST_F(ViewSettingsTest, TheTrackBlendsFromOneStateColourToTheOther) {
  Open();
  ButtonSettingSwitch& sound = *main->mc_butSound;
  TapButton(sound);
  bool between = false;
  while (sound.isPressing()) {
    Step();
    eng::Color c = sound.mh_spRen->color;
    const eng::Color on = ButtonSettingSwitch::kColorOn, off = ButtonSettingSwitch::kColorOff;
    // Green has to stay between the two end colours in each frame, whichever of them is the
    // greater, so a blend that overshoots is caught.
    EXPECT_GE(c.g, std::min(on.g, off.g) - 1e-5f);
    EXPECT_LE(c.g, std::max(on.g, off.g) + 1e-5f);
    // Red grows from the on colour to the off colour. The first and last frames may sit right on
    // an end, so one frame clearly inside the range is enough, and the result is gathered over the
    // whole slide.
    between |= c.r > on.r + 1e-3f && c.r < off.r - 1e-3f;
  }
  EXPECT_TRUE(between) << "a colour between the two was shown";
  EXPECT_FALSE(centre->GetSound());
  Toggle(sound);
  EXPECT_TRUE(centre->GetSound());
  // The default is 1 here, the reverse of the music test: a missing key would read as off, so a
  // pass means that a 0 was really written when the switch went back on.
  EXPECT_EQ(eng::Prefs::GetInt(TambroCenter::mk_sound, 1), 0);
  EXPECT_EQ(Events("setting").size(), 2u);
}

// A phone kills a paused app without a quit: the store must already hold the change.
TEST_F(ViewSettingsTest, AChangeSurvivesAKillWithoutAQuit) {
  Open();
  Toggle(*main->mc_butMusic);
  Toggle(*main->mc_butSound);
  eng::Prefs::Open(dataDir);  // the store from its file, the old one dropped unsaved
  // The default 0 means on, so a change that had not reached the file would show up as 0 here.
  EXPECT_EQ(eng::Prefs::GetInt(TambroCenter::mk_music, 0), 1);
  EXPECT_EQ(eng::Prefs::GetInt(TambroCenter::mk_sound, 0), 1);
}

// --- tabs

struct TabCase {
  // Becomes the last part of the test's name, so it must be unique in the suite and hold just
  // letters, digits or underscores.
  const char* name;
  int link;  // 0 main, 1 legal, 2 support
};

// Runs its test once for each link; the parameter comes on top of the started centre and the open
// screen of the base fixture.
class ViewSettingsTabTest : public ViewSettingsTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(ViewSettingsTabTest, ALinkTapShowsItsTabAloneAndColoursTheLinks) {
  Open();
  // The same number picks the link and its tab, so the two lists must keep the same order.
  int chosen = GetParam().link;
  for (int twice = 0; twice < 2; ++twice) {  // the active tab's link again changes nothing
    TapButton(*view->ml_buttonSubViewType[chosen]);
    Settle();
    EXPECT_EQ(Shown(), view->Tabs()[chosen]);
    // The links that were not chosen are checked too, because a switch has to take the active
    // colour off the link that had it before.
    for (int i = 0; i < 3; ++i) {
      eng::Color want =
          i == chosen ? TambroViews::_this()->GetButtonColorActive() : TambroViews::_this()->GetButtonColorDisabled();
      EXPECT_EQ(view->ml_buttonSubViewType[i]->mh_text->color, want) << "link " << i;
    }
  }
  // Changing tabs is no step towards closing, so the game hears nothing beyond the opening call.
  EXPECT_EQ(calls, (std::vector<std::string>{"before(true)"}));
}

INSTANTIATE_TEST_SUITE_P(Links, ViewSettingsTabTest,
                         ::testing::Values(TabCase{"Main", 0}, TabCase{"Legal", 1}, TabCase{"Support", 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ViewSettingsTest, ATabSwitchBeforeTheFirstTabIsShownIsIgnored) {
  Call();
  TapButton(*GateButton(true));
  for (int i = 0; i < 600 && !view->gameObject().activeSelf(); ++i) Step();
  // The screen is active behind black, but its first tab has not been set yet. This is the moment
  // the test is about, so it is confirmed before the click.
  ASSERT_EQ(view->mi_subViewSettingActive, nullptr);
  // The handler is called directly because the test is about its own check, whatever the fade does
  // with real taps.
  view->OnClick(view->ml_buttonSubViewType[2]);  // what a tap that got through the fade would do
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(view->mi_subViewSettingActive, nullptr);
  Settle();
  EXPECT_EQ(Shown(), main) << "the opening still ends on the main tab, alone";
}

TEST_F(ViewSettingsTest, APausedScreenIsHiddenAndComesBackAsItWas) {
  Open();
  TapButton(*view->ml_buttonSubViewType[1]);
  Settle();
  // A pause hides the screen but does not close it: taps to the game stay blocked, and neither
  // "before(false)" nor "finish" may be called.
  view->SetPause(true);
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_TRUE(Blocked());
  TapButton(*view->ml_buttonSubViewType[0]);  // nothing there to tap
  // Half a second, so that a press would have had time to run and change the tab if the tap had
  // landed.
  Steps(30);
  view->SetPause(false);
  EXPECT_TRUE(view->gameObject().activeSelf());
  // The legal tab is still the one shown, neither reset to the main tab nor changed by the tap
  // made during the pause.
  EXPECT_EQ(Shown(), view->mc_subViewSettingLegal);
  EXPECT_EQ(calls, (std::vector<std::string>{"before(true)"}));
}

// --- links

// The maker's pages, for a developer and an app whose names need encoding.
class ViewSettingsLinkTest : public ViewSettingsTest {
 protected:
  // The config is filled before the base SetUp hands it to the centre. The handler comes after it,
  // records each address and answers true, so no browser is opened during a test.
  void SetUp() override {
    config.centre.m_developerName = "Toothy Zoo Games";
    config.centre.m_urlYourSite = "https://toothyzoo.example/";
    config.facade.me_storeType = EStoreType::_GOOGLE_PLAY;
    // The space and the ampersand are there on purpose: they have to come out as %20 and %26, and
    // a bare ampersand would start a new query parameter.
    config.facade.m_GooglePlay_PackageName = "com.toothy zoo&x";
    ViewSettingsTest::SetUp();
    eng::UrlOpener::SetHandler([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  std::vector<std::string> opened;
};

TEST_F(ViewSettingsLinkTest, TheMainTabsLinksOpenTheStorePagesAndTheSite) {
  Open();
  // The language button comes first in the list and opens a screen instead of an address, so the
  // loop starts at 1.
  for (size_t i = 1; i < main->mmh_buttons.size(); ++i) {  // all but the language button
    TapButton(*main->mmh_buttons[i]);
    Settle();
  }
  // The order is that of the buttons. In the developer search the colon after "pub" is encoded
  // too, as %3A, since it belongs to the query's value.
  EXPECT_EQ(opened, (std::vector<std::string>{"market://search?q=pub%3AToothy%20Zoo%20Games",
                                              "https://toothyzoo.example/googlePlay/com.toothy%20zoo%26x",
                                              "market://details?id=com.toothy%20zoo%26x"}));
  EXPECT_EQ(Events("url").size(), 3u);
  EXPECT_EQ(Shown(), main) << "the screen stays";
}

TEST_F(ViewSettingsLinkTest, BothSupportButtonsOpenTheReviewPageWithTheEncodedAppId) {
  Open();
  TapButton(*view->ml_buttonSubViewType[2]);
  Settle();
  // Two buttons lead to the same page, so the page is expected twice, and a button that does
  // nothing would leave the list too short.
  for (AButton* b : view->mc_subViewSettingSuport->mmh_buttons) {
    TapButton(*b);
    Settle();
  }
  const std::string page = "https://toothyzoo.example/review?id=com.toothy%20zoo%26x";
  EXPECT_EQ(opened, (std::vector<std::string>{page, page}));
}

// The languages and legal screens cover the settings, which wait hidden and come back as they were.
struct CoverCase {
  const char* name;
  int tab;     // 0 main, 1 legal
  int button;  // in the tab's buttons
};

// Pairs a button of a tab with the screen it opens. The same test then serves the languages screen
// and both legal texts.
class ViewSettingsCoverTest : public ViewSettingsTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(ViewSettingsCoverTest, AScreenOpenedFromATabPausesTheSettingsUntilItCloses) {
  Open();
  ASubViewSetting* tab = view->Tabs()[GetParam().tab];
  TapButton(*view->ml_buttonSubViewType[GetParam().tab]);
  Settle();
  TapButton(*tab->mmh_buttons[GetParam().button]);
  Settle();
  EXPECT_FALSE(view->gameObject().activeSelf()) << "paused under the page";
  // Both pages share ViewPage, through which the rest of the test opens and quits them alike. The
  // casts give the two branches one common type.
  ViewPage* page = GetParam().tab == 0 ? static_cast<ViewPage*>(layer->mc_viewLanguages)
                                       : static_cast<ViewPage*>(layer->mc_viewLegal);
  ASSERT_TRUE(page->isOpen());
  // Two buttons open the same legal screen, so that it is open does not say enough; it must also
  // have been told which button was tapped.
  if (GetParam().tab == 1) {
    EXPECT_EQ(layer->mc_viewLegal->me_buttonType, tab->mmh_buttons[GetParam().button]->_eButton());
  }
  TapButton(*page->mc_butQuit);
  Settle();
  EXPECT_FALSE(page->isOpen());
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(Shown(), tab);
  // Closing the page gives the screen back to the settings, not to the game, so taps to the game
  // are still blocked until the play button is used.
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(calls, (std::vector<std::string>{"before(true)"}));
  TapButton(*view->mc_butPlay);
  Settle();
  EXPECT_TRUE(ClosedAndLetGo());
}

INSTANTIATE_TEST_SUITE_P(Pages, ViewSettingsCoverTest,
                         ::testing::Values(CoverCase{"Languages", 0, 0}, CoverCase{"PrivacyPolicy", 1, 0},
                                           CoverCase{"TermsOfUse", 1, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// A build with one language: a resource tree that is the real one but for the flags, of which only English is left.
class ViewSettingsOneLanguageTest : public ViewSettingsTest {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // The tree has to be in place before the base SetUp, during which the views and their
    // languages are built. The process id keeps test processes that run side by side apart, and
    // remove_all clears what an aborted run with the same id left behind, on which creating the
    // links would fail.
    previousRoot = eng::Resources::Root();
    root = fs::temp_directory_path() / ("tz_settings_one_language_" + std::to_string(::getpid()));
    fs::remove_all(root);
    LinkAllBut(previousRoot, root, fs::path(Locales::kFlagFolder));
    fs::create_directories(root / Locales::kFlagFolder);
    fs::create_symlink(previousRoot / Locales::kFlagFolder / "10_en.svg", root / Locales::kFlagFolder / "10_en.svg");
    eng::Resources::SetRoot(root);
    ViewSettingsTest::SetUp();
  }
  // The views go first, while their resources can still be found, then the old root returns.
  // remove_all deletes the links themselves and does not follow them, so the real resources stay.
  void TearDown() override {
    ViewSettingsTest::TearDown();
    eng::Resources::SetRoot(previousRoot);
    std::filesystem::remove_all(root);
  }
  // `to` mirrors `from` with links, except for `skip` (a path below both).
  static void LinkAllBut(const std::filesystem::path& from, const std::filesystem::path& to,
                         const std::filesystem::path& skip) {
    std::filesystem::create_directories(to);
    // With `skip` "a/b", the first level links everything except "a" and goes into "a" with "b"
    // left to skip. There everything except "b" is linked, and "b", being the last part, is left
    // out altogether. The caller can then create that folder for real; through a link it would
    // write into the original tree.
    auto first = *skip.begin();
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
      auto name = entry.path().filename();
      if (name != first) {
        std::filesystem::create_symlink(entry.path(), to / name);
      } else if (std::distance(skip.begin(), skip.end()) > 1) {
        LinkAllBut(entry.path(), to / name, skip.lexically_relative(first));
      }
    }
  }
  std::filesystem::path previousRoot, root;
};

TEST_F(ViewSettingsOneLanguageTest, TheLanguageButtonIsDrawnDisabledAndDoesNothing) {
  // Confirms that the reduced tree was really used; with more languages the checks below would
  // mean nothing.
  ASSERT_EQ(Locales::_this()->_languagesAvailable().size(), 1u);
  Open();
  AButton* language = main->mmh_buttons[0];
  EXPECT_EQ(language->mh_spRen->color, TambroViews::_this()->GetButtonColorDisabled());
  TapButton(*language);
  // A press would have finished by now, so a languages screen that is still closed means the tap
  // was ignored, not that it is late.
  Settle();
  EXPECT_FALSE(layer->mc_viewLanguages->isOpen());
  EXPECT_EQ(Shown(), main);
  EXPECT_TRUE(view->gameObject().activeSelf());
}

TEST_F(ViewSettingsTest, WithManyLanguagesTheLanguageButtonIsActiveAndShowsTheActiveFlag) {
  ASSERT_GE(Locales::_this()->_languagesAvailable().size(), 2u);
  Open();
  AButton* language = main->mmh_buttons[0];
  EXPECT_EQ(language->_eButton(), EButton::_LANGUAGE);
  EXPECT_EQ(language->mh_spRen->color, TambroViews::_this()->GetButtonColorActive());
  // Choosing the language and refreshing the views are two steps: until TambroViews::SetLanguage
  // runs, the flag and the labels need not follow the new choice.
  Locales::_this()->SetLanguageActive(30);
  TambroViews::_this()->SetLanguage();
  EXPECT_EQ(main->mh_butLanguageFlag->sprite, Locales::_this()->GetLanguageFlag(30));
  // The label is the translated word with a colon added in code, so the colon is no part of the
  // translation.
  EXPECT_EQ(main->mc_butMusic->mh_text->text, Locales::_this()->GetLocale("ViewSettingsmusic") + ":");
}

}  // namespace
}  // namespace test
