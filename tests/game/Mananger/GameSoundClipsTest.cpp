// The generated clips of the game, read by the engine's loader: every clip that
// Game/Sound/clips.json lists opens, and the engine measures the same length.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Resources.h"

namespace {

// Points the engine at the built resources for one test and puts the former root back afterwards.
// The root and the clip cache are shared by the whole process, so without the restore later tests
// would look for their files in the wrong folder.
class GameSoundClipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = eng::Resources::Root();
    eng::Resources::SetRoot(TZ_RESOURCE_DIR);
    // A clip cached under the same path from another root would otherwise be measured in place of
    // the real file.
    eng::AudioClip::ClearCache();
    std::ifstream in(std::filesystem::path(TZ_RESOURCE_DIR) / "Game/Sound/clips.json");
    ASSERT_TRUE(in) << "the resources were not built";
    clips = nlohmann::json::parse(in, nullptr, false)["clips"];
    // A file without a clips entry gives null here and ends the test at this check.
    ASSERT_TRUE(clips.is_array());
  }
  void TearDown() override {
    eng::AudioClip::ClearCache();
    eng::Resources::SetRoot(saved);
  }
  std::filesystem::path saved;
  nlohmann::json clips;
};

TEST_F(GameSoundClipsTest, EveryListedClipLoadsWithTheListedLength) {
  // An empty list would let the loop pass without checking anything.
  ASSERT_FALSE(clips.empty());
  for (const auto& c : clips) {
    const std::string path = c["path"];
    auto clip = eng::AudioClip::Load(path);
    ASSERT_TRUE(clip) << path;
    EXPECT_NEAR(clip->length(), c["length"].get<double>(), 1e-3) << path;
  }
}

TEST_F(GameSoundClipsTest, EveryListedClipDecodesWhenADeviceIsOpen) {
  // The last argument 0 keeps a driver that is already set in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // a silent device is enough to decode
  if (!eng::AudioDevice::Open()) GTEST_SKIP() << "no audio driver";
  for (const auto& c : clips) {
    auto clip = eng::AudioClip::Load(c["path"].get<std::string>());
    ASSERT_TRUE(clip);
    EXPECT_NE(clip->chunk(), nullptr) << c["path"];
  }
  // The cached clips are released while the device is still open, and only then is it closed.
  eng::AudioClip::ClearCache();
  eng::AudioDevice::Close();
}

}  // namespace
