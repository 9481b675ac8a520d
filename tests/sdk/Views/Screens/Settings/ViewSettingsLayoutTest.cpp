/*
 * Measures the opened settings screen as world rectangles and checks that nothing overlaps, leaves
 * the screen or spills out of its button. A test first brings the screen into a state, by size,
 * language and tab, and Check() then judges whatever is shown at that moment. Changing the
 * language takes two calls in order: Locales gets the active id, then TambroViews::SetLanguage()
 * brings it to the views. One test walks through the sizes, drawable languages and tabs; the other
 * compares English with Arabic to see the layout mirrored.
 */
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/TambroCenter.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/Common/ButtonTextLine.h"
#include "sdk/Views/Screens/ScreenRects.h"
#include "sdk/Views/Screens/Settings/ButtonSettingSwitch.h"
#include "sdk/Views/Screens/Settings/SettingsFixture.h"
#include "sdk/Views/Screens/Settings/SubViewSettingMain.h"

namespace test {
namespace {

// The world rectangle a text covers, by its anchor.
Rect TextRect(const eng::Text& t) {
  // The position marks the anchor, not always the middle. A text 0.6 wide at x = 1 covers 1 to 1.6
  // when anchored left, 0.4 to 1 when anchored right and 0.7 to 1.3 otherwise; vertically it is
  // taken as centred.
  eng::Vec3 p = t.transform().position();
  float w = t.width(), h = t.height();
  float left = t.anchor == eng::TextAnchor::MiddleLeft    ? p.x
               : t.anchor == eng::TextAnchor::MiddleRight ? p.x - w
                                                          : p.x - w / 2;
  return {left, p.y - h / 2, left + w, p.y + h / 2};
}

// Scales the collider's size but ignores rotation, so it suits upright buttons only.
Rect BoxRect(const AButton& b) {
  eng::Vec3 s = b.transform().lossyScale();
  eng::Vec2 box = b.mh_boxCollider->size();
  return Around(BoxCentre(b), box.x * s.x, box.y * s.y);
}

Rect SpriteRect(const eng::SpriteRenderer& r) {
  eng::Vec3 s = r.transform().lossyScale();
  // A renderer without a sprite gives an empty rectangle at its position instead of a null access.
  eng::Vec2 size = r.sprite ? r.sprite->size() : eng::Vec2{0, 0};
  return Around(r.transform().position(), size.x * s.x, size.y * s.y);
}

bool Overlap(const Rect& a, const Rect& b) {
  // Neighbours laid edge to edge can cross by a rounding error, so an overlap of up to 1e-4 units
  // counts as touching.
  constexpr float e = 1e-4f;
  return a.left < b.right - e && b.left < a.right - e && a.bottom < b.top - e && b.bottom < a.top - e;
}

std::string Name(const AButton& b) { return b.m_targetName; }

class ViewSettingsLayoutTest : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    centre = eng::GameObject::Create("Centre")->AddComponent<TambroCenter>();
    centre->Init(nullptr);
    // The view is known only after the base SetUp(). The cast gives access to the main tab's own
    // buttons, which Check() uses directly.
    main = dynamic_cast<SubViewSettingMain*>(view->mc_subViewSettingMain);
  }
  // The buttons a finger can reach now: the bars' and the shown tab's.
  std::vector<AButton*> Reachable() const {
    std::vector<AButton*> all, shown;
    view->gameObject().GetComponentsInChildren(all);
    // Buttons of hidden tabs are left out; they would otherwise be compared with those of the tab
    // in view and reported as overlaps.
    for (AButton* b : all)
      if (b->gameObject().activeInHierarchy()) shown.push_back(b);
    return shown;
  }
  // Every text the screen shows now, and whether the fonts draw it.
  std::string ShownTexts() const {
    // The texts are joined without a separator, which is enough for Drawable(), as it looks at
    // single characters.
    std::string all;
    for (AButton* b : Reachable())
      if (b->mh_text) all += b->mh_text->text;
    return all;
  }
  void Check(const std::string& where) {
    TambroViews* root = TambroViews::_this();
    eng::Vec2 full = root->_screenFullSize();
    Rect screen = Around(root->transform().position(), full.x, full.y);
    std::vector<AButton*> buttons = Reachable();
    // With too few buttons the loops below would pass without checking much.
    ASSERT_GE(buttons.size(), 6u) << where;
    for (size_t i = 0; i < buttons.size(); ++i) {
      AButton& b = *buttons[i];
      Rect box = BoxRect(b);
      EXPECT_TRUE(screen.Holds(box)) << where << ": " << Name(b) << " leaves the screen";
      // Starting at i + 1 compares each pair once and never a button with itself: six buttons make
      // 15 pairs.
      for (size_t j = i + 1; j < buttons.size(); ++j)
        EXPECT_FALSE(Overlap(box, BoxRect(*buttons[j]))) << where << ": " << Name(b) << " on " << Name(*buttons[j]);
      if (!b.mh_text) continue;
      Rect text = TextRect(*b.mh_text);
      EXPECT_TRUE(screen.Holds(text)) << where << ": " << Name(b) << " text leaves the screen";
      // Left and right: a text within its button (an underlined link is as wide as its text).
      EXPECT_GE(text.left, box.left - 1e-4f) << where << ": " << Name(b) << " \"" << b.mh_text->text << "\"";
      EXPECT_LE(text.right, box.right + 1e-4f) << where << ": " << Name(b) << " \"" << b.mh_text->text << "\"";
      // A text link is held to its box only sideways, by the two checks above; other buttons must
      // contain their text in height too.
      if (!dynamic_cast<ButtonTextLine*>(&b)) {
        EXPECT_TRUE(box.Holds(text)) << where << ": " << Name(b) << " \"" << b.mh_text->text << "\"";
      }
    }
    // The switches and the language button belong to the main tab, so the other tabs are done
    // here.
    if (!main->gameObject().activeInHierarchy()) return;
    for (ButtonSettingSwitch* s : {main->mc_butMusic, main->mc_butSound}) {
      Rect label = TextRect(*s->mh_text), track = SpriteRect(*s->mh_spRen), icon = SpriteRect(*s->mh_spRenIcon);
      EXPECT_TRUE(BoxRect(*s).Holds(track)) << where;
      EXPECT_FALSE(Overlap(label, track)) << where << ": " << s->mh_text->text;
      EXPECT_FALSE(Overlap(label, icon)) << where << ": " << s->mh_text->text;
    }
    AButton& language = *main->mmh_buttons[0];
    EXPECT_FALSE(Overlap(TextRect(*language.mh_text), SpriteRect(*main->mh_butLanguageFlag))) << where;
    EXPECT_TRUE(BoxRect(language).Holds(SpriteRect(*main->mh_butLanguageFlag))) << where;
  }

  TambroCenter* centre = nullptr;
  SubViewSettingMain* main = nullptr;
};

TEST_F(ViewSettingsLayoutTest, EveryTabFitsTheScreenWithoutOverlapsAtEverySizeAndLanguage) {
  Open();
  std::vector<int32_t> checked, skipped;
  for (const auto& [id, extra] : Locales::_this()->_languagesAvailable()) {
    Locales::_this()->SetLanguageActive(id);
    TambroViews::_this()->SetLanguage();
    std::string texts;
    for (int tab = 0; tab < 3; ++tab) {
      // Tabs are switched by calling OnClick directly, which spares the frames of a tap in a loop
      // this long. The texts of all three tabs are gathered, so one undrawable character in any of
      // them skips the language.
      view->OnClick(view->ml_buttonSubViewType[tab]);
      texts += ShownTexts();
    }
    (Drawable(texts, *view->mc_butPlay->mh_text) ? checked : skipped).push_back(id);
  }
  EXPECT_GE(checked.size(), 12u);
  // Seven sizes, at least 12 languages and three tabs make 252 checks or more.
  for (const auto& [w, h] : kScreenSizes) {
    Resize(w, h);
    for (int32_t id : checked) {
      Locales::_this()->SetLanguageActive(id);
      TambroViews::_this()->SetLanguage();
      for (int tab = 0; tab < 3; ++tab) {
        view->OnClick(view->ml_buttonSubViewType[tab]);
        Check(std::to_string(w) + "x" + std::to_string(h) + " language " + std::to_string(id) + " tab " +
              std::to_string(tab));
      }
    }
  }
  NoteSkipped(skipped);
}

// Arabic reads from the right: the links start at the right edge, the play button goes to the left,
// a switch's label stands right of its track and the flag at the language button's right end.
TEST_F(ViewSettingsLayoutTest, ARightToLeftLanguageMirrorsTheScreen) {
  constexpr int32_t kArabic = 1;
  ASSERT_TRUE(Locales::_this()->_languagesAvailable().count(kArabic));
  Open();
  for (int32_t id : {Locales::kEnglish, kArabic}) {
    Locales::_this()->SetLanguageActive(id);
    TambroViews::_this()->SetLanguage();
    // The sign lets one set of checks serve both directions. If the second link lies 0.3 to the
    // right in English, the product is 0.3; 0.3 to the left in Arabic is -0.3 times -1, again 0.3.
    float side = id == kArabic ? -1.0f : 1.0f;
    float x0 = TextRect(*view->ml_buttonSubViewType[0]->mh_text).left;
    float x1 = TextRect(*view->ml_buttonSubViewType[1]->mh_text).left;
    EXPECT_GT((x1 - x0) * side, 0) << id << ": the second link follows the first in reading order";
    float centre = TambroViews::_this()->transform().position().x;
    EXPECT_GT((BoxCentre(*view->mc_butPlay).x - centre) * side, 0) << id << ": play at the far end of the bar";
    ButtonSettingSwitch& music = *main->mc_butMusic;
    EXPECT_LT((TextRect(*music.mh_text).right - SpriteRect(*music.mh_spRen).left) * side, 0) << id;
    // In English the flag lies left of the button's centre, a negative difference; in Arabic it
    // lies right of it, and the sign makes that negative too.
    float flag = main->mh_butLanguageFlag->transform().position().x;
    EXPECT_LT((flag - BoxCentre(*main->mmh_buttons[0]).x) * side, 0) << id;
  }
}

}  // namespace
}  // namespace test
