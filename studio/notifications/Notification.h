#pragma once
// One reminder to schedule: its id on the device (the schedule's row number, 0 for the default
// reminder), its first delivery in the device's local time, the time between deliveries and its
// texts.
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

namespace Wexlor::HalvoraExternals::Notifications {

struct Notification {
  int id = 0;
  engine::DateTime fireTime;
  engine::TimeSpan interval;
  std::string title;
  std::string body;
  bool operator==(const Notification&) const = default;
};

}  // namespace Wexlor::HalvoraExternals::Notifications
