/*
 * Checks that scheduled notifications, channels and the permission survive from one run of the app
 * to the next through a file in the data folder. Opening the layer again on the same folder stands
 * for a new run, so the tests open, change something, open again and compare. Refused schedules,
 * an unreadable file and the trace of changes are covered too. The fixture owns the folder and the
 * trace mirror, and closes the layer after each test.
 */
#include "engine/platform/LocalNotifications.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/automation/EventTrace.h"

namespace {

using eng::LocalNotifications;
using eng::NotificationPermission;

class LocalNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("tz_notifications_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    eng::EventTrace::SetMirror([this](const std::string& l) { trace.push_back(nlohmann::json::parse(l)); });
  }
  void TearDown() override {
    eng::EventTrace::SetMirror(nullptr);
    LocalNotifications::Close();
    std::filesystem::remove_all(folder);
  }
  // A run of the app: the layer opened on the same folder.
  void Run(NotificationPermission permission) { LocalNotifications::Open(folder, permission); }
  static const eng::NotificationChannel kChannel;

  std::filesystem::path folder;
  std::vector<nlohmann::json> trace;
};

// Its first field, "c", is the channel id that the Schedule calls pass, so the two must stay in
// step.
const eng::NotificationChannel LocalNotificationsTest::kChannel{"c", "Channel", "About it", 3};

TEST_F(LocalNotificationsTest, WhatOneRunSchedulesTheNextRunFinds) {
  Run(NotificationPermission::Granted);
  LocalNotifications::RegisterChannel(kChannel);
  const int32_t first = LocalNotifications::Schedule("c", "Hi", "Play", 1000);
  const int32_t second = LocalNotifications::Schedule("c", "Hi again", "Play more", 2000);
  LocalNotifications::Cancel(first);
  LocalNotifications::Close();
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());

  Run(NotificationPermission::Granted);
  EXPECT_EQ(LocalNotifications::Channels(), std::vector<eng::NotificationChannel>{kChannel});
  // Only the second notification is left, so the cancel of the first reached the file as well as
  // the list in memory.
  EXPECT_EQ(LocalNotifications::Scheduled(),
            (std::vector<eng::ScheduledNotification>{{second, "c", 2000, "Hi again", "Play more"}}));
  const int32_t third = LocalNotifications::Schedule("c", "t", "x", 3000);
  // The new id must differ even from the cancelled one, so the last id given out has to outlive
  // the run. Zero is ruled out because Schedule returns it for a refusal.
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  EXPECT_NE(third, 0);
}

TEST_F(LocalNotificationsTest, ThePermissionAsConfiguredAndAskedFor) {
  struct Case {
    NotificationPermission permission;
    bool before, afterAsking, nextRun;
  };
  const Case cases[] = {
      {NotificationPermission::Granted, true, true, true},
      {NotificationPermission::Denied, false, false, false},
      {NotificationPermission::OnRequest, false, false, true},  // the yes comes after the asking code went on
  };
  for (const Case& c : cases) {
    // A permission granted in one case is remembered in the file, so without this removal it could
    // leak into the next case.
    std::filesystem::remove(folder / LocalNotifications::kFileName);
    Run(c.permission);
    EXPECT_EQ(LocalNotifications::IsPermitted(), c.before) << int(c.permission);
    LocalNotifications::RequestPermission();
    EXPECT_EQ(LocalNotifications::IsPermitted(), c.afterAsking) << int(c.permission);
    // Opened again without a Close: for OnRequest, the request made in the run before now shows as
    // granted, so its row reads false, false, true.
    Run(c.permission);
    EXPECT_EQ(LocalNotifications::IsPermitted(), c.nextRun) << int(c.permission);
  }
}

TEST_F(LocalNotificationsTest, WithoutPermissionOrOnAnUnknownChannelNothingIsScheduled) {
  test::LogCapture errors;
  Run(NotificationPermission::Denied);
  LocalNotifications::RegisterChannel(kChannel);
  EXPECT_EQ(LocalNotifications::Schedule("c", "t", "x", 1), 0);
  Run(NotificationPermission::Granted);
  // Permission is granted this time, so the unknown channel is the only reason left to refuse.
  EXPECT_EQ(LocalNotifications::Schedule("other", "t", "x", 1), 0);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  EXPECT_EQ(errors.Count("there is no permission"), 1) << errors.text();
  EXPECT_EQ(errors.Count("no such channel"), 1) << errors.text();
}

TEST_F(LocalNotificationsTest, AnUnreadableFileIsMovedAsideAndTheRunStartsWithNone) {
  // The text is valid JSON but lastId has the wrong type, so a parse check alone would not catch
  // it. The temporary stream closes at the end of the statement, which puts the text on disk
  // before Run reads it.
  std::ofstream(folder / LocalNotifications::kFileName) << R"({"lastId": "seven"})";
  test::LogCapture errors;
  Run(NotificationPermission::Granted);
  EXPECT_EQ(errors.Count("is unreadable"), 1) << errors.text();
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  std::ifstream aside(folder / (std::string(LocalNotifications::kFileName) + ".corrupt"));
  std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
  // The old content must be kept unchanged under the new name, not rewritten or emptied.
  EXPECT_EQ(kept, R"({"lastId": "seven"})");
  LocalNotifications::RegisterChannel(kChannel);
  EXPECT_GT(LocalNotifications::Schedule("c", "t", "x", 5), 0);
}

TEST_F(LocalNotificationsTest, EveryChangeIsTraced) {
  Run(NotificationPermission::Granted);
  LocalNotifications::RegisterChannel(kChannel);
  const int32_t id = LocalNotifications::Schedule("c", "Hello!", "Play", 77);
  LocalNotifications::Cancel(id);
  // No notification has id 0, yet the attempt is still traced, with found false.
  LocalNotifications::Cancel(0);
  std::vector<std::string> ops;
  for (const auto& t : trace)
    if (t["ev"] == "notification") ops.push_back(t["op"].get<std::string>());
  EXPECT_EQ(ops, (std::vector<std::string>{"channel", "schedule", "cancel", "cancel"}));
  // These indexes go into the unfiltered trace: 0 is the channel, 1 the schedule, 2 and 3 the
  // cancels. A trace line added when the layer opens would shift them.
  EXPECT_EQ(trace[1]["due"], 77);
  EXPECT_EQ(trace[1]["title"], "Hello!");
  EXPECT_EQ(trace[2]["found"], true);
  EXPECT_EQ(trace[3]["found"], false);
}

}  // namespace
