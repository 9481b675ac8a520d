/*
 * Keeps one reminder in the platform's scheduler: the channel has to be registered first, because
 * scheduling uses the id remembered from it, and the stored notification id lets a later run of
 * the app cancel it.
 */
#include "sdk/Platforms/Notification.h"

#include "engine/platform/LocalNotifications.h"
#include "engine/storage/Prefs.h"
#include "sdk/Ads/ThreadTimer.h"

using eng::LocalNotifications;

bool Notification::IsAuthorization() { return LocalNotifications::IsPermitted(); }

void Notification::RequestAuthorization(DL_OnDone _onDone) {
  if (!LocalNotifications::IsPermitted()) LocalNotifications::RequestPermission();
  if (_onDone) _onDone();
}

void Notification::RegisterNotificationChannel(const std::string& _channel_id, const std::string& _channel_name,
                                               const std::string& _channel_description) {
  m_channelId = _channel_id;
  LocalNotifications::RegisterChannel({_channel_id, _channel_name, _channel_description, kImportanceDefault});
}

void Notification::AddNotification(const std::string& _title, const std::string& _desc, int32_t _timeInWait) {
  // Widened before adding, so the sum cannot overflow 32 bits; at second 1000 a wait of 60 is due
  // at 1060.
  const int64_t due = int64_t(ThreadTimer::GetUnixTimeStampSeconds()) + _timeInWait;
  const int32_t id = LocalNotifications::Schedule(m_channelId, _title, _desc, due);
  // A stored id replaces the earlier one.
  if (id != 0) eng::Prefs::SetInt(kNotificationKey, id);  // saved at once
}

void Notification::RemoveScheduledNotification() {
  LocalNotifications::Cancel(eng::Prefs::GetInt(kNotificationKey, 0));
  eng::Prefs::DeleteKey(kNotificationKey);
}
