#pragma once
// A channel notifications are posted on: the user can silence each channel on its own.
#include <string>

namespace engine::notifications {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  /// 0 (none) to 4 (high); 3 is the platform's default importance.
  int importance = 3;
  bool operator==(const NotificationChannel&) const = default;
};

}  // namespace engine::notifications
