// The sound's counts in the scene's data are held to sane limits: a data file
// cannot make the game build two billion channels or a clip list as long.

#include <gtest/gtest.h>

#include <string>

#include "app/GameScene/Build.h"
#include "app/GameScene/SceneFilesFixture.h"
#include "engine/core/Engine.h"
#include "game/Mananger/C_Sound.h"

namespace {

using scene::Json;

class SoundDataTest : public test::SceneFiles {};

TEST_F(SoundDataTest, HugeChannelCountsAndClipIndicesDoNotBuildHugeScenes) {
  Write("clips.json", R"({"clips": [
      {"kind": "effect", "index": 2000000000, "path": "Sound/far"},
      {"kind": "loop", "index": 3, "path": "Sound/near"}]})");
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
