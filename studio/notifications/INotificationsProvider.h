#pragma once
// The device side of the reminders.
#include "studio/notifications/Notification.h"

namespace engine {
class Behaviour;
}

namespace Wexlor::HalvoraExternals::Notifications {

class INotificationsProvider {
 public:
  virtual ~INotificationsProvider() = default;
  /// Prepares the platform side; `runner` is the controller's component.
  virtual void Init(engine::Behaviour* runner) = 0;
  virtual void ScheduleNotification(const Notification& notification) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
};

}  // namespace Wexlor::HalvoraExternals::Notifications
