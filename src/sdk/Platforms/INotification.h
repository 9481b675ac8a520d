#pragma once
// The platform's local notification scheduler, as the daily reminder uses it.

#include <cstdint>
#include <string>

#include "sdk/TambroDelegates.h"

class INotification {
 public:
  virtual ~INotification() = default;
  virtual bool IsAuthorization() = 0;
  // Asks for the permission when it is missing, without waiting for the answer; then calls `_onDone`.
  virtual void RequestAuthorization(DL_OnDone _onDone) = 0;
  virtual void RegisterNotificationChannel(const std::string& _channel_id, const std::string& _channel_name,
                                           const std::string& _channel_description) = 0;
  virtual void AddNotification(const std::string& _title, const std::string& _desc, int32_t _timeInWait) = 0;
  virtual void RemoveScheduledNotification() = 0;
};
