/*
 * Hands reminders to the device's local notification service and takes delivered ones off the
 * status bar. Init has to come first: it registers the channel whose id ScheduleNotification sends
 * with each reminder, and it starts the listener that dismisses reminders arriving during play.
 */
#include "studio/notifications/AndroidNotificationsProvider.h"

#include "platform/notifications/LocalNotifications.h"
#include "platform/notifications/Permission.h"

namespace Wexlor::HalvoraExternals::Notifications {

using engine::notifications::LocalNotifications;
using engine::notifications::NotificationStatus;

void AndroidNotificationsProvider::Init(engine::Behaviour* /*runner*/) {
  using engine::notifications::Permission;
  if (!Permission::HasUserAuthorizedPermission(PERMISSION_POST_NOTIFICATIONS)) {
    Permission::RequestUserPermission(PERMISSION_POST_NOTIFICATIONS);
  }
  LocalNotifications::RegisterNotificationChannel(
      engine::notifications::NotificationChannel{SCHEDULE_CHANNEL_ID, "Default Channel", "Generic notifications", 3});
  if (auto opened = LocalNotifications::GetLastNotificationIntent()) {
    // The status is checked first, so a notification the service does not report as delivered is
    // left alone.
    if (LocalNotifications::CheckScheduledNotificationStatus(opened->id) == NotificationStatus::Delivered) {
      LocalNotifications::CancelDisplayedNotification(opened->id);
    }
  }
  received = LocalNotifications::OnNotificationReceived.Subscribe(
      [](const engine::notifications::NotificationIntent& intent) {
        // This applies the same rule as at start. The handler captures nothing, so it does not
        // depend on this object.
        if (LocalNotifications::CheckScheduledNotificationStatus(intent.id) == NotificationStatus::Delivered) {
          LocalNotifications::CancelDisplayedNotification(intent.id);
        }
      });
}

void AndroidNotificationsProvider::ScheduleNotification(const Notification& n) {
  // The id is the caller's: schedule rows start at 1, which leaves 0 to the default reminder.
  LocalNotifications::SendNotificationWithExplicitID(
      engine::notifications::DeviceNotification{n.title, n.body, n.fireTime, n.interval}, SCHEDULE_CHANNEL_ID, n.id);
}

void AndroidNotificationsProvider::CancelAllScheduledNotifications() {
  LocalNotifications::CancelAllScheduledNotifications();
}

}  // namespace Wexlor::HalvoraExternals::Notifications
