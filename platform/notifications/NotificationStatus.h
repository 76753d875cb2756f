#pragma once
// What the device knows of a notification id.

namespace engine::notifications {

enum class NotificationStatus : int { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

}  // namespace engine::notifications
