/*
 * Exercises the screen that shows the privacy policy or the terms of use: opening it by role,
 * scrolling its text, tapping the link under it and closing it. The body wraps the document into
 * lines, and the link and the scroll's end marker are placed from the body's height, so a new
 * width moves them too. The content's local y is the scroll position: 0 at the document's top,
 * growing as the text moves up, negative while it is pulled down past the top. The site address
 * comes from TambroConfig, which is set before a document is opened.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Text.h"
#include "sdk/Net/UrlText.h"
#include "sdk/TambroConfig.h"
#include "sdk/Views/Screens/Common/ButtonTextLine.h"
#include "sdk/Views/Screens/PageFixture.h"
#include "sdk/Views/Screens/ScreenRects.h"
#include "sdk/Views/Screens/ViewLegal.h"
#include "sdk/Views/Screens/ViewLegalBody.h"
#include "sdk/Views/Scroll.h"

namespace test {
namespace {

class ViewLegalTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    TambroConfig config;
    config.centre.m_urlYourSite = "https://toothyzoo.example";
    TambroConfig::Use(config);
    view = layer->mc_viewLegal;
  }
  void TearDown() override {
    // The config is global, so the default is put back; otherwise this site address would reach
    // tests that run later in the same process.
    TambroConfig::Use(TambroConfig{});
    PageFixture::TearDown();
  }
  void Open(EButton::E type) {
    ViewLegal::_this()->Show(type, OnPause(), OnFinish());
    SettleFade();
  }
  void Close() {
    Tap(Centre(*view->mc_butQuit));
    Settle();
    SettleFade();
  }
  AButton& Link() const { return *view->mh_textBodyLink; }
  float ContentY() const { return view->mc_scroll->mh_transParentPoint->localPosition().y; }

  ViewLegal* view = nullptr;
};

TEST_F(ViewLegalTest, TheDocumentsAreInTheResourcesAndLongerThanAScreen) {
  for (EButton::E type : {EButton::_PRIVACY_POLICY, EButton::_TERMS_OF_USE}) {
    std::string text = ViewLegal::Document(type);
    EXPECT_GT(text.size(), 3000u) << type;
  }
  EXPECT_NE(ViewLegal::Document(EButton::_PRIVACY_POLICY), ViewLegal::Document(EButton::_TERMS_OF_USE));
  Open(EButton::_PRIVACY_POLICY);
  EXPECT_GT(view->mh_textBody->height(), 2.0f);
  EXPECT_EQ(view->mh_textBodyLink->mh_text->text, "Read on our website");
}

// The link stands below the text's end: scroll to it, tap it, the site's page opens; the screen stays.
struct LinkCase {
  // Becomes the suffix of the test's name, so it has to be made of letters and digits and be
  // unique in the suite.
  const char* name;
  EButton::E type;
  const char* url;
};
class ViewLegalLinkTest : public ViewLegalTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ViewLegalLinkTest, TheLinkOpensItsDocumentsPageOnTheSite) {
  Open(GetParam().type);
  ASSERT_LT(Centre(Link()).y, At(0, -1).y) << "a real document runs below the screen";
  ASSERT_TRUE(ScrollIntoView(Link()));
  trace.clear();
  Tap(Centre(Link()));
  Settle();
  EXPECT_EQ(Urls(), (std::vector<std::string>{GetParam().url}));
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"pause"}));
}

INSTANTIATE_TEST_SUITE_P(Documents, ViewLegalLinkTest,
                         ::testing::Values(LinkCase{"Terms", EButton::_TERMS_OF_USE, "https://toothyzoo.example/terms"},
                                           LinkCase{"Policy", EButton::_PRIVACY_POLICY,
                                                    "https://toothyzoo.example/policy"}),
                         [](const auto& p) { return std::string(p.param.name); });

// A press on the link that moves 0.01 opens it; one that moves 0.02 or more drags the text instead.
TEST_F(ViewLegalTest, AShortPressOnTheLinkOpensItAndADragOverItScrollsInstead) {
  // A negative move goes down, towards the document's top. The link stands at the end of a long
  // text, so there is room to scroll that way and a drag shows up in ContentY.
  struct Case {
    float move;
    bool opens;
  } cases[] = {{0.01f, true}, {-0.01f, true}, {-0.02f, false}, {-0.3f, false}};
  Open(EButton::_TERMS_OF_USE);
  for (const Case& c : cases) {
    ASSERT_TRUE(ScrollIntoView(Link()));
    float y = ContentY();
    trace.clear();
    Drag(Centre(Link()), c.move, c.move == -0.3f ? 10 : 1);
    Settle();
    EXPECT_EQ(Urls().size(), c.opens ? 1u : 0u) << c.move;
    EXPECT_EQ(std::abs(ContentY() - y) < 1e-6f, c.opens) << c.move << ": the text stays only under a tap";
  }
}

TEST_F(ViewLegalTest, PulledDownAtItsTopTheTextSpringsBackInAThirdOfASecond) {
  Open(EButton::_PRIVACY_POLICY);
  Down(At(0, 0));
  // Five moves of 0.06 bring the finger to -0.3, where it is also let go, so the release adds no
  // movement. The spring then takes 1 / 3.4 = 0.294 s, which at 60 frames a second is 17.65
  // frames, so it ends in the 18th.
  for (int i = 1; i <= 5; ++i) Move(At(0, -0.06f * float(i)));
  Up(At(0, -0.3f));
  ASSERT_TRUE(view->mc_scroll->isGluing());
  EXPECT_LT(ContentY(), -0.25f);
  int frames = 0;
  while (view->mc_scroll->isGluing() && frames < 100) Step(), ++frames;
  EXPECT_FLOAT_EQ(ContentY(), 0);
  EXPECT_EQ(frames, 18) << "1 / 3.4 s at 60 frames a second, and the frame it ends in";
}

TEST_F(ViewLegalTest, AFastFlickGlidesAndStopsAtTheTextsEndExactly) {
  Open(EButton::_TERMS_OF_USE);
  // The screen is 2 units high, so the end marker reaches the bottom edge when the content has
  // moved up by the marker's depth less 2: a marker at -12 gives a rest of 10.
  float rest = -view->mc_scroll->mh_transPointBottonRight->localPosition().y - 2.0f;
  for (int i = 0; i < 40 && ContentY() < rest - 1e-4f; ++i) {
    Drag(At(0, -0.8f), 0.9f, 3);  // 0.3 units a frame
    float highest = ContentY();
    // The highest position is taken on each frame of the glide, since an overshoot that springs
    // back would be gone by the end.
    for (int f = 0; f < 600 && view->mc_scroll->isGliding(); ++f) Step(), highest = std::max(highest, ContentY());
    EXPECT_LE(highest, rest + 1e-4f) << "no overshoot past the end";
  }
  EXPECT_NEAR(ContentY(), rest, 1e-4f);
}

TEST_F(ViewLegalTest, EachOpeningStartsAtTheTopOfItsDocument) {
  Open(EButton::_TERMS_OF_USE);
  Drag(At(0, -0.6f), 0.8f, 20);
  Settle();
  ASSERT_GT(ContentY(), 0.5f);
  Close();
  EXPECT_EQ(view->me_buttonType, EButton::_NONE);
  Open(EButton::_PRIVACY_POLICY);
  EXPECT_FLOAT_EQ(ContentY(), 0);
  EXPECT_EQ(view->me_buttonType, EButton::_PRIVACY_POLICY);
  const auto& lines = view->mh_textBody->lines();
  ASSERT_FALSE(lines.empty());
  // rfind from position 0 returns 0 only if the document begins with that line, so the body has to
  // show the new document from its start.
  EXPECT_EQ(ViewLegal::Document(EButton::_PRIVACY_POLICY).rfind(lines[0], 0), 0u) << lines[0];
  EXPECT_EQ(calls, (std::vector<std::string>{"pause", "finish", "pause"}));
}

TEST_F(ViewLegalTest, TheScrollEndsBelowTheLinkAndTheEndOfTheTextCanBeReached) {
  Open(EButton::_TERMS_OF_USE);
  float end = view->mc_scroll->mh_transPointBottonRight->localPosition().y;
  // The marker hangs on the link and the link on the text's height: a text 10 high puts the link
  // at -0.21 - 10 = -10.21 and the marker at kBodyY - 10.21 - 0.18 = kBodyY - 10.39.
  EXPECT_NEAR(end, ViewLegal::kBodyY + view->mh_transBodyLink->localPosition().y - 0.18f, 1e-5f);
  EXPECT_NEAR(view->mh_transBodyLink->localPosition().y, -0.21f - view->mh_textBody->height(), 1e-5f);
  for (int i = 0; i < 100 && ContentY() < -end - 2.0f - 1e-3f; ++i) {
    Drag(At(0, -0.7f), 1.2f, 12);
    Settle();
  }
  EXPECT_NEAR(ContentY(), -end - 2.0f, 1e-4f) << "the end marker rests on the bottom edge";
}

// Turned while open: the text wraps to the new width, the link and the scroll's end follow it.
TEST_F(ViewLegalTest, TurnedWhileOpenTheTextWrapsAnewAndItsLinkStillOpens) {
  Open(EButton::_TERMS_OF_USE);
  // Kept as a number because Resize wraps the lines anew. 720 x 1280 is 2 * 720 / 1280 = 1.125
  // units wide, so the column is narrower and the same text needs more lines.
  size_t landscapeLines = view->mh_textBody->lines().size();
  Resize(720, 1280);
  const ViewLegalBody& body = *view->mh_textBody;
  EXPECT_GT(body.lines().size(), landscapeLines);
  EXPECT_NEAR(view->mh_transBodyLink->localPosition().y, -0.21f - body.height(), 1e-5f);
  EXPECT_NEAR(view->mc_scroll->mh_transPointBottonRight->localPosition().y,
              ViewLegal::kBodyY + view->mh_transBodyLink->localPosition().y - 0.18f, 1e-5f);
  ASSERT_TRUE(ScrollIntoView(Link()));
  trace.clear();
  Tap(Centre(Link()));
  Settle();
  EXPECT_EQ(Urls(), (std::vector<std::string>{"https://toothyzoo.example/terms"}));
}

TEST_F(ViewLegalTest, ARoleThatIsNoDocumentIsRefusedAndOnlyFinished) {
  ViewLegal::_this()->Show(EButton::_MUSIC, OnPause(), OnFinish());
  EXPECT_EQ(calls, (std::vector<std::string>{"finish"}));
  EXPECT_NE(errors.text().find("which is no document"), std::string::npos);
  Steps(120);
  EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(ViewLegalTest, ASiteAddressWithASpaceStillMakesALinkThatOpens) {
  TambroConfig config;
  // The address has both a space and a closing slash: the space has to become %20, and the slash
  // must not be doubled before policy.
  config.centre.m_urlYourSite = "https://toothyzoo.example/Toothy Zoo/";
  TambroConfig::Use(config);
  Open(EButton::_PRIVACY_POLICY);
  ASSERT_TRUE(ScrollIntoView(Link()));
  trace.clear();
  Tap(Centre(Link()));
  Settle();
  auto urls = Events("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["url"], "https://toothyzoo.example/Toothy%20Zoo/policy");
  EXPECT_EQ(urls[0]["op"], "open");
}

// A policy of 10,000 characters at 1080 x 1920 is about 9,600 pixels of text; it is
// drawn a screenful of lines at a time, each line a text of its own.
TEST_F(ViewLegalTest, ALongTextIsDrawnOnlyByTheLinesInView) {
  Resize(1080, 1920);
  Open(EButton::_PRIVACY_POLICY);
  ViewLegalBody& body = *view->mh_textBody;
  std::string text;
  while (text.size() < 10000) text += "Nothing you tell this game leaves the device except what is written here. ";
  body.SetText(text, 42, 0.84f * TambroViews::_this()->_screenFullSize().x);
  float pixels = body.height() * 1920 / 2;
  EXPECT_GT(pixels, 8000) << "the case this guards against";
  size_t screenful = size_t(std::ceil(2 / body.lineHeight())) + 2;
  EXPECT_LE(body.lineTexts(), screenful);
  eng::Vec3 c = TambroViews::_this()->transform().position();
  for (float scrolled : {0.0f, 3.3f, body.height() - 1.0f}) {
    eng::Transform& content = *view->mc_scroll->mh_transParentPoint;
    content.setLocalPosition({0, scrolled, 0});
    size_t used = body.PlaceLines(c.y + 1, c.y - 1);
    auto [first, last] = body.VisibleLines(c.y + 1, c.y - 1);
    EXPECT_EQ(used, last - first);
    EXPECT_GT(used, 10u);
    EXPECT_LE(body.lineTexts(), screenful) << "no line texts beyond a screenful";
    size_t drawing = 0;
    for (size_t k = 0; k < body.lineTexts(); ++k) drawing += !body.lineText(k)->text.empty();
    EXPECT_LE(drawing, used) << "the other line texts draw nothing";
    for (size_t k = 0; k < used; ++k) {
      const eng::Text& line = *body.TextOfLine(first + k);
      EXPECT_EQ(line.text, body.lines()[first + k]);
      EXPECT_NEAR(line.height(), body.lineHeight(), 1e-5f) << "one line per text";
      float top = line.transform().position().y, bottom = top - body.lineHeight();
      EXPECT_TRUE(top > c.y - 1 && bottom < c.y + 1) << "line " << first + k << " lies in view";
    }
    // Line first - 1 has its top at the body's top less (first - 1) line heights. If its lower
    // edge lay under the view's top, VisibleLines would have left out a line that shows. With
    // first at 0 there is no such line.
    if (first > 0) {
      float above = body.transform().position().y - body.lineHeight() * float(first - 1);
      EXPECT_GE(above - body.lineHeight(), c.y + 1 - 1e-4f) << "the line before the first lies above the view";
    }
  }
  // Scrolled by one line, only the line texts of the lines leaving and entering change.
  std::vector<std::string> before;
  for (size_t k = 0; k < body.lineTexts(); ++k) before.push_back(body.lineText(k)->text);
  eng::Transform& content = *view->mc_scroll->mh_transParentPoint;
  // Moves the text down by one line, so one line enters at the top and one leaves at the bottom.
  // If line text k simply held line first + k, nearly all would change; the bound of 2 asks that a
  // line text keeps its line while that line stays in view.
  content.setLocalPosition({0, content.localPosition().y - body.lineHeight(), 0});
  body.PlaceLines(c.y + 1, c.y - 1);
  size_t changed = 0;
  for (size_t k = 0; k < body.lineTexts(); ++k) changed += body.lineText(k)->text != before[k];
  EXPECT_LE(changed, 2u);
}

// At every size the text stays inside its column, the column and the close button on
// screen, and the link under the text's end.
TEST_F(ViewLegalTest, TheTextKeepsToItsColumnAtEverySize) {
  for (const auto& [w, h] : kScreenSizes) {
    Resize(w, h);
    Open(EButton::_TERMS_OF_USE);
    TambroViews* root = TambroViews::_this();
    eng::Vec2 full = root->_screenFullSize();
    Rect screen = Around(root->transform().position(), full.x, full.y);
    const ViewLegalBody& body = *view->mh_textBody;
    float width = 0.84f * full.x;
    const eng::Text& measure = *body.lineText(0);
    for (const std::string& line : body.lines()) {
      // Pixels times characterSize times 0.1 is the width in units: 400 pixels at a characterSize
      // of 0.05 are 2 units.
      float wide = measure.LinePixels(line) * measure.characterSize * 0.1f;
      bool oneWord = line.find(' ') == std::string::npos;
      // A single word wider than the column has no place to break, so a line without a space is
      // let through.
      if (!oneWord) {
        EXPECT_LE(wide, width + 1e-4f) << w << "x" << h << ": " << line;
      }
    }
    eng::Vec2 close = view->mc_butQuit->mh_boxCollider->size();
    EXPECT_TRUE(screen.Holds(Around(Centre(*view->mc_butQuit), close.x, close.y))) << w << "x" << h;
    float linkWidth = TambroViews::WidthOf(*view->mh_textBodyLink->mh_text);
    EXPECT_LE(linkWidth, full.x) << w << "x" << h;
    EXPECT_NEAR(Centre(Link()).x, root->transform().position().x, 1e-4f) << w << "x" << h;
    EXPECT_LT(Centre(Link()).y, body.transform().position().y - body.height()) << w << "x" << h;
    Close();
  }
}

// A script finds the close button at once and the link, below the text, once a scroll has brought it up and come to
// rest.
TEST_F(ViewLegalTest, ItsButtonsAreTargetsWhereTheyStand) {
  auto last = [this] {
    std::vector<std::string> names;
    auto lines = Events("targets");
    if (!lines.empty())
      for (const auto& item : lines.back()["items"]) names.push_back(item["name"]);
    return names;
  };
  Open(EButton::_TERMS_OF_USE);
  Step();
  EXPECT_EQ(last(), (std::vector<std::string>{"sdk:legal:close"}));
  ASSERT_TRUE(ScrollIntoView(Link()));
  EXPECT_EQ(last(), (std::vector<std::string>{"sdk:legal:close", "sdk:legal:link"}));
  // Index 1 is the link, as the list just compared shows. Its y is a share of the screen's height,
  // hence the division below.
  auto item = Events("targets").back()["items"][1];
  eng::Vec2 px = ScreenOf(Centre(Link()));
  EXPECT_NEAR(item["y"].get<float>(), px.y / float(screenHeight), 1e-3f);
}

}  // namespace
}  // namespace test
