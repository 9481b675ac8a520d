// Counts in the scene's data are held to sane limits: a data file cannot make
// the game build two billion channels or a clip list as long.

#include "app/GameScene/SceneData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameScene/Build.h"
#include "engine/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "game/Mananger/C_Sound.h"

namespace {

namespace fs = std::filesystem;
using scene::Json;

class CountTest : public ::testing::Test {
 protected:
  // Collects logged lines for the whole test, so a test that checks several cases has to clear it
  // between them.
  test::LogCapture errors;
};

TEST_F(CountTest, ACountIsHeldWithinItsRangeAndAnythingElseGivesTheFallback) {
  struct Case {
    const char* json;
    int expected;
    bool logged;
  };
  // The call below passes fallback 6 and upper limit 64. An integer outside 0 to 64 is moved to
  // the nearer end and logged: 65 gives 64, -1 gives 0. A missing key or a value that is not an
  // integer gives 6 without a log line, even the string "7".
  const Case cases[] = {
      {R"({})", 6, false},
      {R"({"n": 0})", 0, false},
      {R"({"n": 64})", 64, false},
      {R"({"n": 65})", 64, true},
      {R"({"n": 2000000000})", 64, true},
      {R"({"n": 99999999999999})", 64, true},         // beyond int
      {R"({"n": 18446744073709551615})", 64, true},   // beyond int64
      {R"({"n": -1})", 0, true},
      {R"({"n": -9223372036854775808})", 0, true},
      {R"({"n": 3.5})", 6, false},  // not an integer: as if absent
      {R"({"n": "7"})", 6, false},
      {R"({"n": null})", 6, false},
  };
  for (const Case& c : cases) {
    errors.clear();
    EXPECT_EQ(scene::Count(Json::parse(c.json), "n", 6, 64), c.expected) << c.json;
    EXPECT_EQ(!errors.empty(), c.logged) << c.json << ": " << errors.text();
    // The logged line must name the offending key, quotes included, so that a data error can be
    // found.
    if (c.logged) {
      EXPECT_NE(errors.text().find("\"n\""), std::string::npos) << errors.text();
    }
  }
}

class SoundDataTest : public CountTest {
 protected:
  void SetUp() override {
    CountTest::SetUp();
    root = fs::temp_directory_path() / ("tz_scenedata_" + std::to_string(::getpid()));
    fs::create_directories(root);
    // The resource root is shared by the whole process, so the old one is kept for TearDown to put
    // back.
    saved = eng::Resources::Root();
    eng::Resources::SetRoot(root);
  }
  void TearDown() override {
    // The root is put back first, so that it never points at a deleted folder.
    eng::Resources::SetRoot(saved);
    fs::remove_all(root);
    CountTest::TearDown();
  }
  fs::path root, saved;
};

TEST_F(SoundDataTest, HugeChannelCountsAndClipIndicesDoNotBuildHugeScenes) {
  // One index is far out of range and one is usable, which shows that a bad clip does not cost the
  // list its good ones.
  std::ofstream(root / "clips.json") << R"({"clips": [
      {"kind": "effect", "index": 2000000000, "path": "Sound/far"},
      {"kind": "loop", "index": 3, "path": "Sound/near"}]})";
  eng::Engine engine;
  Json game = Json::parse(R"({"sound": {"clips": "clips", "effectChannels": 2000000000, "banks": ["en"]}})");
  C_Sound* sound = scene::BuildSound(nullptr, game);
  ASSERT_NE(sound, nullptr);
  // The channel count is cut to 64, whereas a clip with too large an index is dropped, not moved
  // to the last allowed place.
  EXPECT_EQ(sound->ma_other.size(), 64u);
  EXPECT_TRUE(sound->ma_otherClip.empty()) << "the far index is left out";
  // The list reaches up to the highest index kept: index 3 needs entries 0 to 3, hence 4.
  EXPECT_EQ(sound->ma_loopClip.size(), 4u) << "the others are kept";
  EXPECT_NE(errors.text().find("effectChannels"), std::string::npos) << errors.text();
  EXPECT_NE(errors.text().find("Sound/far"), std::string::npos) << errors.text();
}

}  // namespace
