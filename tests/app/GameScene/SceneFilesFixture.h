#pragma once
// A fixture with a resource tree of its own (a scratch folder) for scene
// builders fed with hand-written data files, and the error lines they log.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/LogCapture.h"
#include "engine/core/Resources.h"

namespace test {

class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = eng::Resources::Root();
    root = std::filesystem::temp_directory_path() / ("tz_scenefiles_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root);
    eng::Resources::SetRoot(root);
  }
  void TearDown() override {
    eng::Resources::SetRoot(saved);
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  std::filesystem::path root, saved;
  LogCapture errors;
};

}  // namespace test
