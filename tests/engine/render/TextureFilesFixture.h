#pragma once
// A render fixture with a resource tree of its own (Pics/ under a scratch
// folder) and empty picture caches.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/RenderFixture.h"

namespace test {

class TextureFiles : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    saved = eng::Resources::Root();
    root = std::filesystem::temp_directory_path() / ("tz_texture_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / "Pics");
    eng::Resources::SetRoot(root);
    eng::Texture::ClearCache();
    eng::Sprite::ClearCache();
  }
  void TearDown() override {
    eng::Texture::ClearCache();
    eng::Sprite::ClearCache();
    eng::Resources::SetRoot(saved);
    std::filesystem::remove_all(root);
    RenderFixture::TearDown();
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  std::filesystem::path root, saved;
};

}  // namespace test
