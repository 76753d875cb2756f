#pragma once
// A notification waiting on the device, with the local time of its next delivery.
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/notifications/DeviceNotification.h"

namespace engine::notifications {

struct ScheduledNotification {
  int id = 0;
  std::string channel;
  DeviceNotification notification;
  DateTime nextFireTime;
};

}  // namespace engine::notifications
