#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"

namespace {

TEST(ResourcesTest, FindsByPathAndFirstExistingExtensionAndRefusesEscapes) {
  auto root = std::filesystem::temp_directory_path() / "tz_resources_test";
  std::filesystem::create_directories(root / "Game/Room");
  std::ofstream(root / "Game/Room/door.png") << "png";
  std::ofstream(root / "Game/Room/data.json") << "{\"a\":1}";
  auto previous = eng::Resources::Root();
  eng::Resources::SetRoot(root);

  auto f = eng::Resources::Find("Game/Room/door", {".svg", ".png"});
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->filename(), "door.png");
  EXPECT_EQ(eng::Resources::LoadText("Game/Room/data").value_or(""), "{\"a\":1}");
  EXPECT_FALSE(eng::Resources::Find("Game/Room/none", {".png"}).has_value());
  for (const char* bad : {"../etc/passwd", "/etc/passwd", "Game/../../x", ""})
    EXPECT_FALSE(eng::Resources::Find(bad, {""}).has_value()) << bad;

  eng::Resources::SetRoot(previous);
  std::filesystem::remove_all(root);
}

}  // namespace
