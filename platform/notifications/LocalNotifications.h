#pragma once
// The device's local notification service: channels, notifications scheduled under explicit
// ids, the status bar of delivered ones, and the notification the game was opened from.
//
// Scheduled notifications are delivered by the wall clock (WallClock::LocalNowTicks), checked
// at the input step of every frame (NotificationsLibrary): a due notification goes to the status bar (replacing one of
// the same id), is added to the delivery log and is announced through OnNotificationReceived,
// since the game is running; a repeating one is then due again one interval later (a clock that
// jumped over several intervals delivers once and moves on to the next future time), any other
// leaves the schedule. The device keeps its schedule and status bar when the game restarts (a
// world reset); Reset forgets them (tests).
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/notifications/DeviceNotification.h"
#include "platform/notifications/NotificationChannel.h"
#include "platform/notifications/NotificationIntent.h"
#include "platform/notifications/NotificationStatus.h"
#include "platform/notifications/ScheduledNotification.h"

namespace engine::notifications {

class LocalNotifications {
 public:
  /// Adds the channel, or replaces the one with its id.
  static void RegisterNotificationChannel(const NotificationChannel& channel);
  static const std::vector<NotificationChannel>& Channels();

  /// Schedules `notification` on the channel under `id`, replacing what was scheduled under that
  /// id. An unknown channel logs an error and schedules nothing.
  static void SendNotificationWithExplicitID(const DeviceNotification& notification, const std::string& channel,
                                             int id);
  /// Removes every scheduled notification (the status bar keeps what was delivered).
  static void CancelAllScheduledNotifications();
  /// Removes the notification with `id` from the schedule and the status bar.
  static void CancelNotification(int id);
  /// Takes the notification with `id` off the status bar; a repeating one stays scheduled.
  static void CancelDisplayedNotification(int id);
  /// Delivered when it is in the status bar, else Scheduled when it waits, else Unknown.
  static NotificationStatus CheckScheduledNotificationStatus(int id);
  /// The notification the game was opened from in this run, if any.
  static std::optional<NotificationIntent> GetLastNotificationIntent();

  /// A notification delivered while the game runs.
  static inline Event<const NotificationIntent&> OnNotificationReceived;

  // The device side, for tests and tools.
  static const std::vector<ScheduledNotification>& Scheduled();
  static const std::vector<NotificationIntent>& StatusBar();
  /// Every delivery since Reset, in order.
  static const std::vector<NotificationIntent>& DeliveryLog();
  /// How many times CancelAllScheduledNotifications was called since Reset.
  static int CancelAllCount();
  /// The player opened the game from `intent` (it is put in the status bar too), or not.
  static void SetOpenedFrom(std::optional<NotificationIntent> intent);

  /// Delivers what is due (called by the frame loop at the input step).
  static void Tick();
  /// Forgets channels, schedule, status bar, log and the opening notification.
  static void Reset();
};

}  // namespace engine::notifications
