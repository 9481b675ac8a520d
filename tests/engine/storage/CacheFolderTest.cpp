// Where rasters are kept: --cache-dir, else XDG_CACHE_HOME, else ~/.cache.
#include <gtest/gtest.h>

#include "engine/storage/CacheFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(CacheFolder, FlagThenXdgThenHome) {
  EXPECT_EQ(eng::CacheFolder::Resolve("/tmp/c", "/x", "/h"), fs::path("/tmp/c"));
  // The flag's folder is taken as it stands; XDG's gets a subfolder.
  EXPECT_EQ(eng::CacheFolder::Resolve("", "/x", "/h"), fs::path("/x/toothyzoo"));
  // A relative XDG value counts as unset.
  EXPECT_EQ(eng::CacheFolder::Resolve("", "relative", "/h"), fs::path("/h/.cache/toothyzoo"));
  EXPECT_EQ(eng::CacheFolder::Resolve("", nullptr, "/h"), fs::path("/h/.cache/toothyzoo"));
  // With no home either, the result is a relative path, under the working directory.
  EXPECT_EQ(eng::CacheFolder::Resolve("", nullptr, nullptr), fs::path(".toothyzoo-cache"));
}

}  // namespace
