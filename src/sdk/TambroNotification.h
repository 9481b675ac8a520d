#pragma once
// The daily reminder: one local notification that invites the child back about
// a day after the last start, replacing the one scheduled before. Without the
// notification permission nothing is scheduled.

#include <string>

#include "engine/core/Component.h"
#include "sdk/ITambroNotification.h"
#include "sdk/Platforms/INotification.h"

class TambroNotification : public eng::Component, public ITambroNotification {
 public:
  static constexpr const char* CHANNEL_ID = "vivuridev_channel";
  static constexpr const char* CHANNEL_NAME = "Vivuridev Notification Center";
  static constexpr const char* CHANNEL_DESCRIPTION = "VivuriDev description of the channel";
  static constexpr int32_t kDefaultWait = 86340;  // 23 h 59 min
  static constexpr const char* kDefaultTitle = "Hello!";
  static constexpr const char* kDefaultDescription = "It's time to play";

  static inline ITambroNotification* mi_this = nullptr;
  static ITambroNotification* _this() { return mi_this; }

  ~TambroNotification() override;
  // At every start: the first component becomes the reminder (with the platform wrapper on its
  // object) and takes the default texts; `_isAddDefault` schedules the default reminder.
  void Init(bool _isAddDefault);
  // Replaces the scheduled reminder by one with the current texts and wait, if permitted.
  void AddNotification();
  void AddNotification(int32_t _timeInWait, const std::string& _title, const std::string& _desc) override;

  INotification* mi_notification = nullptr;
  std::string m_notificationTitle;
  std::string m_notificationDescription;
  int32_t m_timeInWait = kDefaultWait;

 private:
  void ScheduleIfPermitted();
};
