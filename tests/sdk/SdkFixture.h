#pragma once
// A fresh SDK for each test: no services, an empty main-thread queue, a settings store in a folder of its
// own, a Unix clock the test sets, and the crash reports kept for reading.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Net/CrashReports.h"
#include "sdk/SdkSingletons.h"
#include "sdk/UMTD.h"

namespace test {

struct CrashReport {
  std::string marker;  // "error" or "warn"
  std::string className, methodName, code, message;
  bool operator==(const CrashReport&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const CrashReport& r) {
  return o << r.marker << " " << r.className << "." << r.methodName << " " << r.code << ": " << r.message;
}

class CrashRecorder : public ICrashReporter {
 public:
  void CrashError(const std::string& c, const std::string& m, const std::string& code,
                  const std::string& message) override {
    reports.push_back({"error", c, m, code, message});
  }
  void CrashWarn(const std::string& c, const std::string& m, const std::string& code,
                 const std::string& message) override {
    reports.push_back({"warn", c, m, code, message});
  }
  std::vector<CrashReport> reports;
};

class SdkFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kNowMs = 1766550000123;  // 2025-12-24, a Wednesday
  static constexpr int32_t kNow = int32_t(kNowMs / 1000);

  void SetUp() override {
    SdkSingletons::ResetAll();
    UMTD::Clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests
    dataDir = std::filesystem::temp_directory_path() / ("tz_sdk_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    eng::Prefs::Open(dataDir);
    ThreadTimer::SetUnixClock([this] { return nowMs; });
    CrashReports::SetReporter(&crashes);
  }

  void TearDown() override {
    CrashReports::SetReporter(nullptr);
    ThreadTimer::SetUnixClock({});
    SdkSingletons::ResetAll();
    UMTD::Clear();  // after the resets: they end the plug-in's threads, which may still have queued
    eng::Prefs::Close();
    std::filesystem::remove_all(dataDir);
  }

  // Closes the store and opens it again from its file, as the next run does.
  void Reopen() {
    SdkSingletons::ResetAll();
    eng::Prefs::Open(dataDir);
  }

  // Exactly one crash report since the last clear: an error from `where` ("Class.Method code"), its message
  // beginning with `message`.
  void ExpectOneError(const std::string& where, const std::string& message) {
    ASSERT_EQ(crashes.reports.size(), 1u);
    const CrashReport& r = crashes.reports[0];
    EXPECT_EQ(r.marker + " " + r.className + "." + r.methodName + " " + r.code, "error " + where);
    EXPECT_EQ(r.message.rfind(message, 0), 0u) << r.message;
  }

  int64_t nowMs = kNowMs;
  std::filesystem::path dataDir;
  CrashRecorder crashes;
};

}  // namespace test
