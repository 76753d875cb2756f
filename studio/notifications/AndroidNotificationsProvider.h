#pragma once
// Reminders over the device's local notification service: one channel, reminders sent with
// explicit ids and repeat intervals, and delivered reminders taken off the status bar once the
// player is in the game (a repeating reminder keeps repeating). The permission to post is asked
// for once at start without waiting for the answer; reminders are scheduled whatever it is.
#include "platform/engine/Event.h"
#include "studio/notifications/INotificationsProvider.h"

namespace Wexlor::HalvoraExternals::Notifications {

class AndroidNotificationsProvider : public INotificationsProvider {
 public:
  static constexpr const char* SCHEDULE_CHANNEL_ID = "schedule_channel_id";
  static constexpr const char* PERMISSION_POST_NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";

  /// Asks for the permission when it is missing, registers the channel, takes the notification
  /// the game was opened from off the status bar, and from now on takes off every notification
  /// delivered while the game runs.
  void Init(engine::Behaviour* runner) override;
  void ScheduleNotification(const Notification& notification) override;
  void CancelAllScheduledNotifications() override;

 private:
  engine::Subscription received;
};

}  // namespace Wexlor::HalvoraExternals::Notifications
