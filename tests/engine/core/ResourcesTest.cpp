/*
 * Checks how resources are found by path, loaded as text and listed by folder below a root. Each
 * test builds a small tree in the temp directory, points the root at it, and at the end puts the
 * former root back before deleting the tree, because the root is static state that outlives the
 * test.
 */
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

  // There is no door.svg, so the search has to go on to the second extension.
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

TEST(ResourcesTest, ListsAFolderSortedByNameWithTheAskedExtensionsOnly) {
  auto root = std::filesystem::temp_directory_path() / "tz_resources_list_test";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Flags/inner");
  // Created out of order: directory order is the file system's, not the listing's.
  for (const char* name : {"30_ru.svg", "10_en.svg", "1_ar.png", "10_en.png", "notes.txt", "15_de.svg"})
    std::ofstream(root / "Flags" / name) << "x";
  std::ofstream(root / "Flags/inner/5_xx.svg") << "x";
  auto previous = eng::Resources::Root();
  eng::Resources::SetRoot(root);

  // Names lose their extension, so 10_en.svg and 10_en.png become one entry. The order is by
  // character: 15_de comes before 1_ar because '5' sorts before '_'. The text file and the file in
  // the inner folder stay out.
  EXPECT_EQ(eng::Resources::ListFolder("Flags", {".svg", ".png"}),
            (std::vector<std::string>{"Flags/10_en", "Flags/15_de", "Flags/1_ar", "Flags/30_ru"}));
  EXPECT_TRUE(eng::Resources::ListFolder("Missing", {".svg"}).empty());
  EXPECT_TRUE(eng::Resources::ListFolder("../Flags", {".svg"}).empty());

  eng::Resources::SetRoot(previous);
  std::filesystem::remove_all(root);
}

}  // namespace
