// The resource tree: share/toothyzoo beside an installed binary, else the build tree's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ResourceFolder.h"

namespace {

namespace fs = std::filesystem;

class ResourceFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tz-resource-folder-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "usr/bin");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  const fs::path built_ = "/build/resources";
};

TEST_F(ResourceFolderTest, InstalledTreeBesideTheBinaryWins) {
  fs::create_directories(root_ / "usr/share/toothyzoo");
  EXPECT_EQ(eng::ResourceFolder::Resolve(root_ / "usr/bin/", built_), root_ / "usr/share/toothyzoo");
  EXPECT_EQ(eng::ResourceFolder::Resolve(root_ / "usr/bin", built_), root_ / "usr/share/toothyzoo");
}

TEST_F(ResourceFolderTest, BuildTreeWhenNothingIsInstalled) {
  EXPECT_EQ(eng::ResourceFolder::Resolve(root_ / "usr/bin/", built_), built_);
  // A file of that name is not a tree.
  fs::create_directories(root_ / "usr/share");
  std::ofstream(root_ / "usr/share/toothyzoo") << "not a folder";
  EXPECT_EQ(eng::ResourceFolder::Resolve(root_ / "usr/bin/", built_), built_);
}

TEST_F(ResourceFolderTest, RunningBinaryInTheBuildTreeUsesTheBuiltTree) {
  // This test program lives in the build tree, where nothing is installed beside it.
  EXPECT_EQ(eng::ResourceFolder::Resolve(), fs::path(TZ_RESOURCE_DIR));
}

}  // namespace
