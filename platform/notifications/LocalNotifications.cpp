/*
 * Simulates a device's notification service in memory. Sending checks the channel and stores a
 * schedule entry; Tick compares the entries with the local wall clock, moves due ones to the
 * status bar and the log, and raises OnNotificationReceived. All of it works on one shared Device,
 * in which an id names at most one scheduled entry and one status bar entry. A channel must be
 * registered before anything is sent to it.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace engine::notifications {

namespace {

struct Device {
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
  std::vector<NotificationIntent> statusBar;
  std::vector<NotificationIntent> log;
  std::optional<NotificationIntent> openedFrom;
  int cancelAllCount = 0;
  // Scratch of Tick, kept so that a steady frame allocates nothing.
  std::vector<NotificationIntent> due;
};

Device& D() {
  static Device device;
  return device;
}

DateTime LocalNow() { return DateTime(WallClock::LocalNowTicks(), DateTimeKind::Local); }

// Replaces the entry with the same id in place, so a repeating notification occupies one position
// in the bar however often it is delivered.
void PutInStatusBar(const NotificationIntent& intent) {
  auto& bar = D().statusBar;
  auto it = std::find_if(bar.begin(), bar.end(), [&](const NotificationIntent& n) { return n.id == intent.id; });
  if (it != bar.end()) {
    *it = intent;
  } else {
    bar.push_back(intent);
  }
}

}  // namespace

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
  auto& channels = D().channels;
  auto it = std::find_if(channels.begin(), channels.end(),
                         [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (it != channels.end()) {
    *it = channel;
  } else {
    channels.push_back(channel);
  }
}

const std::vector<NotificationChannel>& LocalNotifications::Channels() { return D().channels; }

// Sending an id that is already scheduled replaces that entry and its next delivery time. A fire
// time in the past is accepted and is delivered by the next Tick.
void LocalNotifications::SendNotificationWithExplicitID(const DeviceNotification& notification,
                                                        const std::string& channel, int id) {
  Device& d = D();
  const bool known = std::any_of(d.channels.begin(), d.channels.end(),
                                 [&](const NotificationChannel& c) { return c.id == channel; });
  if (!known) {
    Debug::LogError(fmt::format("Notifications: no channel \"{}\"; notification {} was not scheduled.", channel, id));
    return;
  }
  if (notification.repeatInterval < TimeSpan::Zero) {
    Debug::LogError(fmt::format("Notifications: notification {} repeats at a negative interval; it was not scheduled.", id));
    return;
  }
  ScheduledNotification entry{id, channel, notification, notification.fireTime};
  auto it = std::find_if(d.scheduled.begin(), d.scheduled.end(),
                         [&](const ScheduledNotification& s) { return s.id == id; });
  if (it != d.scheduled.end()) {
    *it = std::move(entry);
  } else {
    d.scheduled.push_back(std::move(entry));
  }
}

// Leaves the status bar alone, unlike CancelNotification, which removes the id from both lists.
void LocalNotifications::CancelAllScheduledNotifications() {
  D().scheduled.clear();
  ++D().cancelAllCount;
}

void LocalNotifications::CancelNotification(int id) {
  Device& d = D();
  std::erase_if(d.scheduled, [id](const ScheduledNotification& s) { return s.id == id; });
  std::erase_if(d.statusBar, [id](const NotificationIntent& n) { return n.id == id; });
}

void LocalNotifications::CancelDisplayedNotification(int id) {
  std::erase_if(D().statusBar, [id](const NotificationIntent& n) { return n.id == id; });
}

NotificationStatus LocalNotifications::CheckScheduledNotificationStatus(int id) {
  const Device& d = D();
  // The status bar is checked first, so a repeating notification that was delivered and is
  // scheduled again reports Delivered until its bar entry is removed.
  if (std::any_of(d.statusBar.begin(), d.statusBar.end(), [id](const NotificationIntent& n) { return n.id == id; }))
    return NotificationStatus::Delivered;
  if (std::any_of(d.scheduled.begin(), d.scheduled.end(), [id](const ScheduledNotification& s) { return s.id == id; }))
    return NotificationStatus::Scheduled;
  return NotificationStatus::Unknown;
}

std::optional<NotificationIntent> LocalNotifications::GetLastNotificationIntent() { return D().openedFrom; }

const std::vector<ScheduledNotification>& LocalNotifications::Scheduled() { return D().scheduled; }
const std::vector<NotificationIntent>& LocalNotifications::StatusBar() { return D().statusBar; }
const std::vector<NotificationIntent>& LocalNotifications::DeliveryLog() { return D().log; }
int LocalNotifications::CancelAllCount() { return D().cancelAllCount; }

void LocalNotifications::SetOpenedFrom(std::optional<NotificationIntent> intent) {
  // Done before the move below, which empties the intent. Passing no intent clears openedFrom and
  // leaves the bar as it is.
  if (intent) PutInStatusBar(*intent);
  D().openedFrom = std::move(intent);
}

// Works in two passes: the first collects due entries and reschedules or erases them, the second
// delivers them. Calling handlers in the first pass would let them change the list under its
// iterator.
void LocalNotifications::Tick() {
  Device& d = D();
  if (d.scheduled.empty()) return;
  const DateTime now = LocalNow();
  d.due.clear();
  for (auto it = d.scheduled.begin(); it != d.scheduled.end();) {
    if (it->nextFireTime > now) {
      ++it;
      continue;
    }
    d.due.push_back(NotificationIntent{it->id, it->channel, it->notification});
    const TimeSpan every = it->notification.repeatInterval;
    // With a next time of 10:00, an hourly repeat and a clock at 12:30, the division gives 2,
    // behind is 3 and the next delivery is 13:00. At exactly 12:00 it is also 13:00, because the
    // added step keeps the result later than now. Zero intervals never reach the division.
    if (every > TimeSpan::Zero) {
      // Next future time on the same grid: a clock that jumped delivers once, not once per step.
      const int64_t behind = (now - it->nextFireTime).Ticks() / every.Ticks() + 1;
      int64_t step = 0;
      // A huge interval times the step count may not fit in 64 bits; the largest value then stands
      // in for it.
      if (__builtin_mul_overflow(every.Ticks(), behind, &step)) step = INT64_MAX;
      it->nextFireTime = it->nextFireTime.AddTicks(step);  // clamps at the calendar's end
      ++it;
    } else {
      it = d.scheduled.erase(it);
    }
  }
  // Handlers run after the schedule is settled; they may cancel or schedule again.
  for (size_t i = 0; i < d.due.size(); ++i) {
    const NotificationIntent intent = d.due[i];
    // The bar and the log are updated before the handlers run, so a handler that asks for this
    // id's status gets Delivered.
    PutInStatusBar(intent);
    d.log.push_back(intent);
    OnNotificationReceived(intent);
  }
}

// Clears the device's data only; handlers of OnNotificationReceived stay attached.
void LocalNotifications::Reset() {
  Device& d = D();
  d.channels.clear();
  d.scheduled.clear();
  d.statusBar.clear();
  d.log.clear();
  d.openedFrom.reset();
  d.cancelAllCount = 0;
}

}  // namespace engine::notifications
