#pragma once
// The local notifications layer of the desktop: what a phone's notification
// scheduler keeps (channels and scheduled notifications with their due time,
// title and text) is kept in a file of the data folder, so that the next run
// sees what the last one scheduled. Nothing is shown on the desktop; every
// change goes into the event trace ("notification").
//
// The runtime permission comes from the configuration. "On request" is a
// phone's first start: not granted until asked for; the user's yes comes after
// the asking code went on, so it counts from the next run (the request is kept
// in the file).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

enum class NotificationPermission { Granted, Denied, OnRequest };

struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;
  bool operator==(const NotificationChannel&) const = default;
};

struct ScheduledNotification {
  int32_t id = 0;
  std::string channel;
  int64_t due = 0;  // Unix seconds
  std::string title, text;
  bool operator==(const ScheduledNotification&) const = default;
};

class LocalNotifications {
 public:
  static constexpr const char* kFileName = "notifications.json";

  // Reads what `folder` keeps; a file that cannot be read is moved aside with an error line.
  static void Open(const std::filesystem::path& folder, NotificationPermission permission);
  // Back to nothing kept (in memory, denied).
  static void Close();

  static bool IsPermitted();
  static void RequestPermission();
  // Registers or updates the channel `channel.id`.
  static void RegisterChannel(const NotificationChannel& channel);
  // The new notification's id (never 0), or 0 with an error line when the channel is unknown or
  // there is no permission.
  static int32_t Schedule(const std::string& channel, const std::string& title, const std::string& text,
                          int64_t dueUnix);
  // An id that is not scheduled is traced and otherwise ignored, as the platform does.
  static void Cancel(int32_t id);

  static std::vector<NotificationChannel> Channels();
  static std::vector<ScheduledNotification> Scheduled();
};

}  // namespace eng
