#pragma once
// A delivered notification as the game hears of it: when it arrives while the game runs, or
// when the player opens the game from it.
#include <string>

#include "platform/notifications/DeviceNotification.h"

namespace engine::notifications {

struct NotificationIntent {
  int id = 0;
  std::string channel;
  DeviceNotification notification;
  bool operator==(const NotificationIntent&) const = default;
};

}  // namespace engine::notifications
