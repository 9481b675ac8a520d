// Rasters kept on disk between starts: a second start draws the same pixels
// without rasterising, a changed picture or another screen height gets its
// own raster, and a damaged or unwritable cache is reported and never stops
// drawing.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/render/Graphics.h"
#include "engine/render/RasterCache.h"
#include "engine/render/TextureFilesFixture.h"

namespace {

namespace fs = std::filesystem;

// The middle of the picture lies in the green circle, so one pixel there tells whether the box was
// drawn. The lower half is half-transparent, so cached pixels must keep their alpha too.
const char* kBox =
    "<svg xmlns='http://www.w3.org/2000/svg' width='360' height='180'>"
    "<rect width='360' height='90' fill='#ff0000'/>"
    "<rect y='90' width='360' height='90' fill='#0000ff' fill-opacity='0.5'/>"
    "<circle cx='180' cy='90' r='60' fill='#00ff00'/></svg>";

class RasterCacheTest : public test::TextureFiles {
 protected:
  void SetUp() override {
    TextureFiles::SetUp();
    eng::RasterCache::SetFolder(root / "cache");
    Write("Pics/Box.svg", kBox);
    // At 180 pixels per unit the 360 x 180 picture is 2 x 1 units, which is 720 x 360 pixels on a
    // 1280 x 720 screen.
    Write("Pics/Box.sprite.json", R"({"ppu":180})");
  }
  void TearDown() override {
    // The folder is a static setting that outlives the fixture, so it is reset here for the tests
    // that follow.
    eng::RasterCache::SetFolder({});
    TextureFiles::TearDown();
  }
  // A new start at w x h: nothing in memory, the box drawn; the frame's pixels.
  std::vector<uint32_t> Start(int w = 1280, int h = 720) {
    // Both memory caches must be emptied, or Load could be answered without touching the disk and
    // a warm start would prove nothing. The engine goes before the screen, as in the fixture's
    // TearDown.
    eng::Texture::ClearCache();
    eng::Sprite::ClearCache();
    engine.reset();
    screen.reset();
    Open(w, h);
    SpriteAt(eng::Sprite::Load("Pics/Box"), {0, 0, 0});
    Draw();
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(eng::Graphics::ReadPixels({0, 0, w, h}, pixels));
    return pixels;
  }
  std::vector<fs::path> Files(int screenHeight) const {
    std::vector<fs::path> out;
    std::error_code ec;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& e : fs::directory_iterator(eng::RasterCache::HeightFolder(screenHeight), ec))
      out.push_back(e.path());
    return out;
  }
};

TEST_F(RasterCacheTest, ASecondStartDrawsTheSamePixelsWithoutRasterising) {
  test::LogCapture first(eng::LogLevel::Debug, test::LogCapture::AndAbove);
  std::vector<uint32_t> cold = Start();
  EXPECT_EQ(first.Count("rasterised Pics/Box"), 1);
  std::vector<fs::path> files = Files(720);
  ASSERT_EQ(files.size(), 1u) << "one raster, and no temporary file left behind";
  EXPECT_EQ(files[0].extension(), ".raster");

  test::LogCapture second(eng::LogLevel::Debug, test::LogCapture::AndAbove);
  std::vector<uint32_t> warm = Start();
  EXPECT_EQ(second.Count("rasterised"), 0);
  // The streamed front() is evaluated only when the check fails, that is when there is at least
  // one line.
  EXPECT_TRUE(second.lines().empty()) << second.lines().front();
  EXPECT_EQ(warm, cold);
  // Row 360, column 640 is the centre of the screen. Without this, two equally blank frames would
  // pass the comparison above.
  EXPECT_EQ(warm[360 * 1280 + 640], test::kGreen);
}

TEST_F(RasterCacheTest, AChangedPictureIsRasterisedAgain) {
  Start();
  std::string blue = kBox;
  // Both colours are 7 characters long, so the file keeps its length and only its content shows
  // the change.
  blue.replace(blue.find("#00ff00"), 7, "#0000ff");
  Write("Pics/Box.svg", blue);
  test::LogCapture log(eng::LogLevel::Debug, test::LogCapture::AndAbove);
  std::vector<uint32_t> pixels = Start();
  EXPECT_EQ(log.Count("rasterised Pics/Box"), 1);
  EXPECT_EQ(pixels[360 * 1280 + 640], test::kBlue);
  // The raster of the old picture stays in the folder beside the new one.
  EXPECT_EQ(Files(720).size(), 2u);
}

TEST_F(RasterCacheTest, EachScreenHeightHasItsOwnRasters) {
  std::vector<uint32_t> small = Start(1280, 720);
  std::vector<uint32_t> large = Start(2560, 1440);
  EXPECT_EQ(Files(720).size(), 1u);
  EXPECT_EQ(Files(1440).size(), 1u);
  // The capture opens after both heights have been drawn once, so it hears only the two warm
  // starts.
  test::LogCapture log(eng::LogLevel::Debug, test::LogCapture::AndAbove);
  EXPECT_EQ(Start(1280, 720), small);
  EXPECT_EQ(Start(2560, 1440), large);
  EXPECT_EQ(log.Count("rasterised"), 0);
}

// Every field a reader checks, damaged in turn; each time the file is reported
// once, the picture is rasterised again with the same pixels, and the file is
// replaced so that the next start is quiet.
TEST_F(RasterCacheTest, ADamagedFileIsReportedOnceAndMadeAgain) {
  // The reason is the piece of the log message expected for that damage.
  struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
    const char* reason;
  };
  // An offset past the end falls on the last byte, which is how size_t(-1) reaches the checksum.
  // XOR with a non-zero value changes the byte whatever it held.
  auto flip = [](size_t at) { return [at](std::string& b) { b[at < b.size() ? at : b.size() - 1] ^= 0x5a; }; };
  // The offsets follow the byte layout of the raster file and must move with it. Lost bytes, extra
  // bytes and a wrong payload length are all reported with the same word.
  const Damage damages[] = {
      {"empty", [](std::string& b) { b.clear(); }, "truncated"},
      {"header cut", [](std::string& b) { b.resize(20); }, "truncated"},
      {"pixels cut", [](std::string& b) { b.resize(b.size() - 3); }, "truncated"},
      {"magic", flip(0), "not a raster file"},
      {"source hash", flip(8), "another source"},
      {"width", flip(27), "another size"},
      {"format", flip(34), "pixel format"},
      {"payload length", flip(40), "truncated"},
      {"a pixel byte", flip(70), "damaged pixels"},
      {"the checksum", flip(size_t(-1)), "damaged pixels"},
      {"appended bytes", [](std::string& b) { b += "xyz"; }, "truncated"},
  };
  // This first start also writes the file that the first pass damages; each later pass damages the
  // one its predecessor had replaced.
  std::vector<uint32_t> reference = Start();
  for (const Damage& d : damages) {
    std::vector<fs::path> files = Files(720);
    ASSERT_EQ(files.size(), 1u);
    std::string bytes;
    {
      // The inner scope closes the reader before the same file is rewritten.
      std::ifstream in(files[0], std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    d.apply(bytes);
    // The temporary stream is closed at the end of the statement, so the damaged bytes are on disk
    // before Start reads them.
    std::ofstream(files[0], std::ios::binary | std::ios::trunc) << bytes;

    test::LogCapture log(eng::LogLevel::Debug, test::LogCapture::AndAbove);
    EXPECT_EQ(Start(), reference) << d.name;
    EXPECT_EQ(log.Count("rasterised Pics/Box"), 1) << d.name;
    EXPECT_EQ(log.Count(files[0].filename().string()), 1) << d.name;
    EXPECT_EQ(log.Count(d.reason), 1) << d.name;

    test::LogCapture after(eng::LogLevel::Debug, test::LogCapture::AndAbove);
    EXPECT_EQ(Start(), reference) << d.name;
    EXPECT_TRUE(after.lines().empty()) << d.name << ": " << after.lines().front();
  }
}

TEST_F(RasterCacheTest, AnUnwritableFolderIsReportedOnceAndDrawingGoesOn) {
  Write("blocker", "a file where the folder should be");
  // A path below a regular file cannot be created, whatever rights the user running the test has.
  eng::RasterCache::SetFolder(root / "blocker" / "cache");
  Write("Pics/Other.svg", "<svg width='10' height='10'><rect width='10' height='10' fill='#00ff00'/></svg>");
  test::LogCapture log(eng::LogLevel::Warning, test::LogCapture::AndAbove);
  std::vector<uint32_t> pixels = Start();
  // A second picture needs a raster in the same run, so the single warning expected below covers
  // more than one picture. It stands 1.5 units to the right, which is 540 pixels.
  SpriteAt(eng::Sprite::Load("Pics/Other"), {1.5f, 0, 0});
  Draw();
  EXPECT_EQ(pixels[360 * 1280 + 640], test::kGreen);
  EXPECT_EQ(At(640 + 540, 360), test::kGreen);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.Count("cannot write"), 1) << log.lines().front();
}

TEST(RasterCacheFile, KeepsPixelsFormatAndOpacity) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("tz_raster_file_" + std::to_string(::getpid()));
  eng::RasterCache::SetFolder(folder);
  for (uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
    for (bool opaque : {false, true}) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 33, 7, 32, format);
      // Multiplying by an odd number modulo 2^32 gives each index a different pixel. The surface
      // is filled as one run, which relies on rows of exactly 33 * 4 = 132 bytes.
      for (int i = 0; i < 33 * 7; ++i) static_cast<uint32_t*>(s->pixels)[i] = uint32_t(i) * 2654435761u;
      // The hash differs by pixel format but not by opacity, so the second opacity pass overwrites
      // the file of the first.
      eng::RasterCache::Key key{eng::RasterCache::Hash(std::to_string(format)), 12, 720, 33, 7};
      eng::RasterCache::Write(key, s, opaque);
      // Starting from the opposite value proves that Read sets the flag.
      bool readOpaque = !opaque;
      SDL_Surface* back = eng::RasterCache::Read(key, readOpaque);
      ASSERT_TRUE(back);
      EXPECT_EQ(back->format->format, format);
      EXPECT_EQ(readOpaque, opaque);
      ASSERT_EQ(back->w * back->h, 33 * 7);
      // Rows are compared one by one, each surface with its own pitch, so padding is never
      // compared.
      for (int y = 0; y < 7; ++y)
        EXPECT_EQ(std::memcmp(static_cast<char*>(back->pixels) + y * back->pitch,
                              static_cast<char*>(s->pixels) + y * s->pitch, 33 * 4),
                  0);
      SDL_FreeSurface(back);
      SDL_FreeSurface(s);
      test::LogCapture log(eng::LogLevel::Warning, test::LogCapture::AndAbove);
      // Pixels like these are stored as they are: one changed byte decodes
      // cleanly, and only the checksum tells.
      {
        std::fstream f(eng::RasterCache::FileOf(key), std::ios::in | std::ios::out | std::ios::binary);
        // The offset is 48 + 462 = 510, halfway into the 924 bytes of pixels. get() moves the
        // position on, so the seek below returns to the same byte before it is overwritten.
        f.seekg(48 + 33 * 7 * 2);
        char c = char(f.get() ^ 0x10);
        f.seekp(48 + 33 * 7 * 2);
        f.put(c);
      }
      EXPECT_FALSE(eng::RasterCache::Read(key, readOpaque));
      EXPECT_EQ(log.Count("damaged pixels"), 1);
      // A sound file replaces the damaged one, so the next Read can fail only because of the
      // changed key. The assignment inside the call keeps the new surface for the free below.
      eng::RasterCache::Write(key, s = SDL_CreateRGBSurfaceWithFormat(0, 33, 7, 32, format), opaque);
      SDL_FreeSurface(s);
      key.sourceSize = 13;  // the same name, made from another source
      EXPECT_FALSE(eng::RasterCache::Read(key, readOpaque));
      EXPECT_EQ(log.Count("another source"), 1);
    }
  }
  // The folder setting is dropped before the directory itself is deleted.
  eng::RasterCache::SetFolder({});
  fs::remove_all(folder);
}

}  // namespace
