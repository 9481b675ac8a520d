// The sound's counts in the scene's data are held to sane limits: a data file
// cannot make the game build two billion channels or a clip list as long.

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

class SoundDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tz_scenedata_" + std::to_string(::getpid()));
    fs::create_directories(root);
    saved = eng::Resources::Root();
    eng::Resources::SetRoot(root);
  }
  void TearDown() override {
    eng::Resources::SetRoot(saved);
    fs::remove_all(root);
  }
  fs::path root, saved;
  test::LogCapture errors;
};

TEST_F(SoundDataTest, HugeChannelCountsAndClipIndicesDoNotBuildHugeScenes) {
  std::ofstream(root / "clips.json") << R"({"clips": [
      {"kind": "effect", "index": 2000000000, "path": "Sound/far"},
      {"kind": "loop", "index": 3, "path": "Sound/near"}]})";
  eng::Engine engine;
  Json game = Json::parse(R"({"sound": {"clips": "clips", "effectChannels": 2000000000, "banks": ["en"]}})");
  C_Sound* sound = scene::BuildSound(nullptr, game);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->ma_other.size(), 64u);
  EXPECT_TRUE(sound->ma_otherClip.empty()) << "the far index is left out";
  EXPECT_EQ(sound->ma_loopClip.size(), 4u) << "the others are kept";
  EXPECT_NE(errors.text().find("effectChannels"), std::string::npos) << errors.text();
  EXPECT_NE(errors.text().find("Sound/far"), std::string::npos) << errors.text();
}

}  // namespace
