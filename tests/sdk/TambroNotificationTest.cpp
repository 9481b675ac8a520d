/*
 * Tests the play reminder across starts of the app, under each notification permission. Start()
 * stands for one launch: it builds a new engine on the same data folder, so only what was stored
 * survives from the launch before. Time is the fixture's nowMs, in milliseconds, while due times
 * are in seconds. Tests move the clock and then compare the scheduled notifications, whose stored
 * id in Prefs is checked along the way.
 */
#include "sdk/TambroNotification.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/storage/Prefs.h"
#include "sdk/Platforms/Notification.h"
#include "sdk/SdkFixture.h"

namespace {

using eng::LocalNotifications;
using eng::NotificationPermission;

class TambroNotificationTest : public test::SdkFixture {
 protected:
  void TearDown() override {
    engine.reset();
    LocalNotifications::Close();
    SdkSingletons::ResetAll();
    SdkFixture::TearDown();
  }
  // One start of the app: a fresh process state on the same data folder, the reminder on the centre's object.
  TambroNotification& Start(NotificationPermission permission, bool isAddDefault = true) {
    // The old engine and its objects go before the state they work on is reopened.
    engine.reset();
    Reopen();
    engine = std::make_unique<eng::Engine>();
    LocalNotifications::Open(dataDir, permission);
    centre = eng::GameObject::Create("TambroCenter");
    TambroNotification* reminder = centre->AddComponent<TambroNotification>();
    reminder->Init(isAddDefault);
    return *reminder;
  }
  // The id is 0 because Scheduled() sets the ids to 0 before a comparison.
  static eng::ScheduledNotification Reminder(int64_t due) {
    return {0, TambroNotification::CHANNEL_ID, due, "Hello!", "It's time to play"};
  }
  // The scheduled notifications, their ids left out; the stored id checked against them.
  static std::vector<eng::ScheduledNotification> Scheduled() {
    std::vector<eng::ScheduledNotification> all = LocalNotifications::Scheduled();
    // Only a single notification can be matched with the one stored id; for none or several the
    // check is skipped.
    if (all.size() == 1) {
      EXPECT_EQ(eng::Prefs::GetInt(Notification::kNotificationKey, -1), all[0].id);
    }
    for (auto& n : all) n.id = 0;
    return all;
  }

  std::unique_ptr<eng::Engine> engine;
  eng::GameObject* centre = nullptr;
};

TEST_F(TambroNotificationTest, TwoStartsAnHourApartLeaveOneReminderDueAfterTheSecond) {
  Start(NotificationPermission::Granted);
  // 86340 seconds are 23 hours and 59 minutes, one minute short of a day.
  EXPECT_EQ(Scheduled(), std::vector<eng::ScheduledNotification>{Reminder(kNow + 86340)});
  nowMs += 3600 * 1000;
  Start(NotificationPermission::Granted);
  // The due time counts from the second start, kNow + 89940. The one from the first start must be
  // gone, or the list would hold two.
  EXPECT_EQ(Scheduled(), std::vector<eng::ScheduledNotification>{Reminder(kNow + 3600 + 86340)});
  // Two starts must still leave one channel, not a duplicate.
  EXPECT_EQ(LocalNotifications::Channels(),
            (std::vector<eng::NotificationChannel>{{TambroNotification::CHANNEL_ID, TambroNotification::CHANNEL_NAME,
                                                    TambroNotification::CHANNEL_DESCRIPTION, 3}}));
}

TEST_F(TambroNotificationTest, OnAPhonesFirstStartThePermissionIsAskedAndTheReminderComesAtTheNext) {
  Start(NotificationPermission::OnRequest);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  EXPECT_FALSE(eng::Prefs::HasKey(Notification::kNotificationKey));
  nowMs += 60 * 1000;
  // The same permission setting now lets the reminder through, due at kNow + 60 + 86340 = kNow +
  // 86400, counted from this start and not from the first.
  Start(NotificationPermission::OnRequest);
  EXPECT_EQ(Scheduled(), std::vector<eng::ScheduledNotification>{Reminder(kNow + 60 + 86340)});
}

TEST_F(TambroNotificationTest, WithoutThePermissionOrTheDefaultNothingIsScheduled) {
  // Started twice because OnRequest schedules at the second start; Denied must not.
  Start(NotificationPermission::Denied);
  Start(NotificationPermission::Denied);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  Start(NotificationPermission::Granted, false);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  EXPECT_FALSE(eng::Prefs::HasKey(Notification::kNotificationKey));
}

TEST_F(TambroNotificationTest, AGivenReminderReplacesTheDefaultOne) {
  Start(NotificationPermission::Granted);
  TambroNotification::_this()->AddNotification(600, "Bear", "Teeth!");
  EXPECT_EQ(Scheduled(),
            (std::vector<eng::ScheduledNotification>{{0, TambroNotification::CHANNEL_ID, kNow + 600, "Bear", "Teeth!"}}));
}

TEST_F(TambroNotificationTest, ALaterReminderComponentRestartsTheFirst) {
  TambroNotification& first = Start(NotificationPermission::Granted, false);
  first.AddNotification(600, "Bear", "Teeth!");
  nowMs += 1000;
  // The later component's Init(true) replaces the given reminder with the default one, although
  // _this() stays the first component. The clock moved by 1 second, so the expected time shows
  // that the default was scheduled now.
  centre->AddComponent<TambroNotification>()->Init(true);
  EXPECT_EQ(TambroNotification::_this(), &first);
  EXPECT_EQ(Scheduled(), std::vector<eng::ScheduledNotification>{Reminder(kNow + 1 + 86340)});
}

TEST_F(TambroNotificationTest, RemovingWithNoStoredIdCancelsZeroAndLeavesTheKeyAbsent) {
  Start(NotificationPermission::Granted, false);
  std::vector<nlohmann::json> cancels;
  // Set after Start(), so only cancels from the removal below are collected.
  eng::EventTrace::SetMirror([&](const std::string& l) {
    auto j = nlohmann::json::parse(l);
    if (j["op"] == "cancel") cancels.push_back(j);
  });
  centre->GetComponent<Notification>()->RemoveScheduledNotification();
  // The lambda refers to the local vector, so it has to go before the test returns.
  eng::EventTrace::SetMirror(nullptr);
  ASSERT_EQ(cancels.size(), 1u);
  EXPECT_EQ(cancels[0]["id"], 0);
  EXPECT_FALSE(eng::Prefs::HasKey(Notification::kNotificationKey));
}

}  // namespace
