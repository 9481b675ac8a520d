#pragma once
// A data folder of the test's own and the event trace's lines as JSON, for the
// platform layers that keep their state in the data folder and trace it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/automation/EventTrace.h"

namespace test {

class DataFolderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("tz_platform_" + std::to_string(::getpid()) + "_" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    eng::EventTrace::SetMirror([this](const std::string& l) { trace.push_back(nlohmann::json::parse(l)); });
  }
  void TearDown() override {
    eng::EventTrace::SetMirror(nullptr);
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  std::vector<nlohmann::json> trace;
};

}  // namespace test
