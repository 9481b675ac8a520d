// The game top and the game list as drawn: the frame is rendered offscreen and
// its pixels read where the layout puts each part, at three screen sizes and in
// three languages. With TZ_SHOTS=DIR the frames are saved as
// DIR/gametop-<view>-<language>-<w>x<h>.png for people to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/GameTop/GameListLayout.h"
#include "sdk/Views/Screens/GameTop/GameTopFixture.h"

namespace test {
namespace {

// Both are 0xRRGGBB, the form in which ColourAt returns a pixel. kGame becomes the camera's
// background, so a pixel equal to it is one where nothing of the views covers the game.
constexpr uint32_t kIcon = 0xe0453a, kGame = 0x6a8f3c;

// The name goes into test and file names, the id selects the locale, and ourGames is the title the
// widget must then show.
struct Language {
  const char* name;
  int32_t id;
  const char* ourGames;
};
const Language kLanguages[] = {{"en", 10, "Our games"}, {"ar", 1, "ألعابنا"}, {"ja", 22, "ほかのゲーム"}};

using Param = std::tuple<std::pair<int, int>, Language>;

// Gives names such as 1280x720_en. gtest accepts only letters, digits and underscores in a
// parameter's name, so the size and the language are joined by an underscore, not a dash.
std::string Name(const Param& param) {
  const std::pair<int, int>& size = std::get<0>(param);
  return std::to_string(size.first) + "x" + std::to_string(size.second) + "_" + std::get<1>(param).name;
}

class GameTopDrawnTest : public GameTopFixture, public ::testing::WithParamInterface<Param> {
 protected:
  void SetUp() override {
    // The size is set before the base SetUp because that is where the views are built.
    screenWidth = std::get<0>(GetParam()).first, screenHeight = std::get<0>(GetParam()).second;
    GameTopFixture::SetUp();
    auto* go = eng::GameObject::Create("Main Camera");
    go->transform().setPosition({0, 0, -10});
    auto* game = go->AddComponent<eng::Camera>();
    // Each byte of kGame becomes a share of 255: 0x6a8f3c gives 106, 143 and 60 over 255. The
    // tests look for this very colour again in the pixels read back.
    game->background = {float(kGame >> 16 & 0xff) / 255, float(kGame >> 8 & 0xff) / 255, float(kGame & 0xff) / 255, 1};
    // Replaces the icon made by the base SetUp, whose surface is never filled, with one of a known
    // colour. It has to come after that call, which would otherwise overwrite it.
    loader.icon = Picture(120, 120, kIcon);
    offscreen = std::make_unique<eng::Offscreen>(screenWidth, screenHeight);
    ASSERT_TRUE(offscreen->ok());
    const Language& language = std::get<1>(GetParam());
    // A fatal failure in SetUp keeps the test body from running, so no frame is judged against the
    // title of a language that did not become active.
    ASSERT_EQ(Locales::_this()->SetLanguageActive(language.id), language.id);
    // The views already exist by now, so they are told of the language after the locale has been
    // switched.
    TambroViews::_this()->SetLanguage();
    // The first game is best only, the second paid only, the third both, the last two neither. The
    // third also has the title that must break into two lines, and the list test finds it by its
    // index, 2.
    scheduler.rules = {Game("1", "Happy Farm", 0, 1), Game("2", "Space Kids", 1, 0),
                       Game("3", "The Very Long Adventures of the Sleepy Crocodile", 1, 1), Game("4", "Zoo Doctor"),
                       Game("5", "Puzzle Train")};
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the offscreen target was made after the base was up, so it goes
    // before the base is taken down.
    offscreen.reset();
    GameTopFixture::TearDown();
  }
  // One opaque colour all over, so a sample gives the same value wherever it falls inside the
  // picture.
  static std::shared_ptr<eng::Texture> Picture(int w, int h, uint32_t rgb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff, 0xff));
    auto t = eng::Texture::FromSurface(s, "drawn " + std::to_string(rgb));
    SDL_FreeSurface(s);
    return t;
  }
  // ColourAt reads the frame rendered here, so a test draws after its last step and before its
  // first look at a pixel.
  void Draw(const std::string& view) {
    eng::RenderPass::DrawFrame();
    if (const char* dir = std::getenv("TZ_SHOTS"))
      eng::Graphics::SavePng(std::string(dir) + "/gametop-" + view + "-" + std::get<1>(GetParam()).name + "-" +
                             std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + ".png");
  }
  // The pixel is found by cutting the screen position down to whole numbers, and the mask drops
  // the top byte, leaving a value that compares directly with 0xRRGGBB constants.
  uint32_t ColourAt(eng::Vec3 world) const {
    eng::Vec2 px = ScreenOf(world);
    return offscreen->Pixel(int(px.x), int(px.y)) & 0xffffff;
  }
  std::string Where() const {
    return std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + " " + std::get<1>(GetParam()).name;
  }

  // A badge is an opaque sticker of its own colour, its disc (`rimFraction` of the picture's height,
  // centred on `centre`) wholly on the card.
  void ExpectSticker(const GameTopListItem& item, const eng::GameObject& badge, eng::Vec3 centre, float rimFraction,
                     uint32_t colour, const char* name) const {
    const auto* picture = badge.GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite) << Where() << " " << name;
    // The radius in world units: a picture 0.52 high with a rimFraction of 21/52 has r = 0.21 at
    // scale 1. The item's scale is used, which holds as long as the badge adds none of its own.
    float scale = item.transform().lossyScale().x, r = picture->sprite->size().y * rimFraction * scale;
    // Looks 0.65 of the radius left of the centre, which is inside the disc but clear of a sign
    // drawn in its middle.
    uint32_t drawn = ColourAt({centre.x - 0.65f * r, centre.y, centre.z});
    // Channels are compared one by one with a tolerance of 20, so a red of 255 passes from 235 up.
    for (int shift : {16, 8, 0})
      EXPECT_NEAR(int(drawn >> shift & 0xff), int(colour >> shift & 0xff), 20) << Where() << " " << name;
    const GameListLayout& l = GameListLayout::Of(screenHeight > screenWidth);
    // The item's position is taken as the middle of the card's top edge: the card reaches half its
    // width to the left and its full height down.
    eng::Vec3 top = item.transform().position();
    EXPECT_GE(centre.x - r, top.x - l.cardSize.x / 2 * scale) << Where() << " " << name;
    EXPECT_LE(centre.y + r, top.y) << Where() << " " << name;
    EXPECT_GE(centre.y - r, top.y - l.cardSize.y * scale) << Where() << " " << name;
  }
  // The long title stands on two lines, each drawn in ink across its own row, at no less than the floor's size.
  void ExpectTwoInkedLines(const eng::Text& title) const {
    ASSERT_EQ(title.Lines().size(), 2u) << Where() << ": " << title.text;
    EXPECT_GE(title.fontSize, GameListLayout::Of(screenHeight > screenWidth).titleMinFont) << Where();
    eng::Vec3 c = title.transform().position();
    // The title has two lines by now, so half its height is one line's.
    float half = TambroViews::WidthOf(title) / 2, lineHeight = title.height() / 2;
    // Ink is a dark, bluish colour: red below 150 and blue above red.
    auto ink = [](uint32_t rgb) { return (rgb >> 16 & 0xff) < 150 && (rgb & 0xff) > (rgb >> 16 & 0xff); };
    for (int line = 0; line < 2; ++line) {
      // The rows' middles lie half a line above and half a line below the block's centre.
      float y = c.y + lineHeight / 2 - float(line) * lineHeight;
      int inked = 0, samples = 100;
      for (int i = 0; i <= samples; ++i)
        inked += ink(ColourAt({c.x - half + 2 * half * float(i) / float(samples), y, c.z}));
      // Of 101 samples across the title's width 15 must hit ink; the rest may fall into gaps
      // between letters or beside a shorter line.
      EXPECT_GE(inked, 15) << Where() << " line " << line;
    }
  }

  std::unique_ptr<eng::Offscreen> offscreen;
};

TEST_P(GameTopDrawnTest, TheWidgetIsDrawnWhereItsTapBoxIs) {
  ShowGameTop();
  Draw("widget");
  EXPECT_EQ(gameTop->mh_textTitle->text, std::get<1>(GetParam()).ourGames);
  const eng::BoxCollider2D& box = RedirectBox();
  eng::Vec3 c = BoxCentre(box);
  eng::Vec2 half{box.size().x / 2, box.size().y / 2};
  // The icon in the middle; the tab's own colour near the box's top corners; the game just above the box.
  eng::Vec3 icon = gameTop->mh_spRenIcon->transform().position();
  EXPECT_EQ(ColourAt({icon.x, icon.y + 0.02f, icon.z}), kIcon) << Where();
  // Looks at 70% of the half width on either side, just under and just over the box's top edge, so
  // a box that is off by more than these small margins shows up.
  for (float side : {-0.7f, 0.7f}) {
    EXPECT_NE(ColourAt({c.x + side * half.x, c.y + half.y - 0.03f, c.z}), kGame) << Where() << " inside the box";
    EXPECT_EQ(ColourAt({c.x + side * half.x, c.y + half.y + 0.02f, c.z}), kGame) << Where() << " above the box";
  }
}

TEST_P(GameTopDrawnTest, TheListDrawsIconsAndInstallButtonsWhereTheirBoxesAre) {
  OpenList();
  // These rules carry no icon path, so the pictures are handed to the items directly.
  for (GameTopListItem* item : list->ml_items) item->OnIcon(Picture(100, 100, kIcon), list->clock());
  Steps(2);
  Draw("list");
  for (GameTopListItem* item : list->ml_items) {
    eng::Vec3 icon = item->mh_spRenIcon->transform().position();
    eng::Vec2 px = ScreenOf(icon);
    if (px.y < 0 || px.y >= float(screenHeight)) continue;  // below the screen until scrolled
    EXPECT_EQ(ColourAt(icon), kIcon) << Where() << " " << item->m_data.m_title;
    eng::Vec3 install = BoxCentre(*item->mc_buttonGameListItem->mh_boxCollider);
    // Samples 80% of the way from the button's centre to its left edge. Only green over red is
    // asked for, so the exact shade may change.
    uint32_t green = ColourAt(
        {install.x - item->mc_buttonGameListItem->mh_boxCollider->size().x * 0.4f * item->transform().lossyScale().x,
         install.y, install.z});
    EXPECT_GT(green >> 8 & 0xff, green >> 16 & 0xff) << Where() << " install button of " << item->m_data.m_title;
    // The layout's width is in the card's own units, while the measured width is in world units,
    // hence the scale.
    EXPECT_LE(TambroViews::WidthOf(*item->mh_textTitle),
              GameListLayout::Of(screenHeight > screenWidth).titleWidth * item->transform().lossyScale().x + 1e-4f);
    // The coin is drawn around its sign; the star's disc is the picture's middle.
    if (item->mh_objIsPayed->activeSelf())
      ExpectSticker(*item, *item->mh_objIsPayed, item->mh_textIsPayed->transform().position(), 21.0f / 52, 0xffb829,
                    "paid");
    if (item->mh_objIsBest->activeSelf())
      ExpectSticker(*item, *item->mh_objIsBest, item->mh_objIsBest->transform().position(), 21.0f / 46, 0xee5473,
                    "best");
  }
  ExpectTwoInkedLines(*list->ml_items[2]->mh_textTitle);
  // Nothing of the game shows through the list.
  for (int x : {0, screenWidth / 2, screenWidth - 1})
    for (int y : {0, screenHeight / 2, screenHeight - 1})
      EXPECT_NE(offscreen->Pixel(x, y) & 0xffffff, kGame) << Where() << " at pixel " << x << ", " << y;
}

// Three sizes by three languages make nine runs of each test.
INSTANTIATE_TEST_SUITE_P(Screens, GameTopDrawnTest,
                         ::testing::Combine(::testing::Values(std::pair{1280, 720}, std::pair{1024, 768},
                                                              std::pair{720, 1280}),
                                            ::testing::ValuesIn(kLanguages)),
                         [](const ::testing::TestParamInfo<Param>& shot) { return Name(shot.param); });

}  // namespace
}  // namespace test
