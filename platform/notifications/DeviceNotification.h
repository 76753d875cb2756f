#pragma once
// One notification as handed to the device: its texts, its first delivery in the device's local
// time, and the time between repeated deliveries (zero: delivered once).
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

namespace engine::notifications {

struct DeviceNotification {
  std::string title;
  std::string text;
  DateTime fireTime;
  TimeSpan repeatInterval;
  bool operator==(const DeviceNotification&) const = default;
};

}  // namespace engine::notifications
