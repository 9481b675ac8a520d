/*
 * Keeps one local reminder scheduled through the platform wrapper that the first initialised
 * component creates. Adding a reminder only asks for authorisation; the callback then checks the
 * answer and schedules with the texts and wait held at that moment.
 */
#include "sdk/TambroNotification.h"

#include "engine/core/GameObject.h"
#include "sdk/Platforms/Notification.h"
#include "sdk/SdkSingletons.h"

TambroNotification::~TambroNotification() {
  // A component that never became the reminder must leave the shared pointer alone.
  if (mi_this == this) mi_this = nullptr;
}

void TambroNotification::Init(bool _isAddDefault) {
  if (!mi_this) {
    mi_this = this;
    mi_notification = gameObject().AddComponent<Notification>()->Init();
    SdkSingletons::AddReset([] { mi_this = nullptr; });
  }
  // A later component hands its start to the reminder in place.
  TambroNotification* self = static_cast<TambroNotification*>(mi_this);
  // Written through self, so another Init puts the shared reminder back to the defaults, even
  // after custom texts were set.
  self->m_timeInWait = kDefaultWait;
  self->m_notificationTitle = kDefaultTitle;
  self->m_notificationDescription = kDefaultDescription;
  if (_isAddDefault) self->AddNotification();
}

void TambroNotification::AddNotification() {
  if (!mi_notification) return;
  mi_notification->RequestAuthorization([this] { ScheduleIfPermitted(); });
}

void TambroNotification::AddNotification(int32_t _timeInWait, const std::string& _title, const std::string& _desc) {
  m_timeInWait = _timeInWait;
  m_notificationTitle = _title;
  m_notificationDescription = _desc;
  AddNotification();
}

void TambroNotification::ScheduleIfPermitted() {
  if (!mi_notification->IsAuthorization()) return;
  mi_notification->RegisterNotificationChannel(CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION);
  mi_notification->RemoveScheduledNotification();
  mi_notification->AddNotification(m_notificationTitle, m_notificationDescription, m_timeInWait);
}
