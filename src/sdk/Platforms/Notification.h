#pragma once
// The platform wrapper of local notifications: the engine's notifications
// layer, with the id of the scheduled reminder kept in the settings store.

#include <string>

#include "engine/core/Component.h"
#include "sdk/Platforms/INotification.h"

class Notification : public eng::Component, public INotification {
 public:
  static constexpr const char* kNotificationKey = "vivuridev_notification";
  static constexpr int kImportanceDefault = 3;

  INotification* Init() { return this; }

  bool IsAuthorization() override;
  void RequestAuthorization(DL_OnDone _onDone) override;
  void RegisterNotificationChannel(const std::string& _channel_id, const std::string& _channel_name,
                                   const std::string& _channel_description) override;
  // Due `_timeInWait` seconds from now, on the channel registered last.
  void AddNotification(const std::string& _title, const std::string& _desc, int32_t _timeInWait) override;
  // Cancels the stored id (0 when none is stored) and forgets it.
  void RemoveScheduledNotification() override;

  std::string m_channelId;
};
