#pragma once
// The local notification service's registration (see platform/engine/Libraries.h): due
// notifications are delivered at the input step of every frame. Registers the store (and what
// is below it) first.
namespace engine::notifications {

struct NotificationsLibrary {
  static void Register();
};

}  // namespace engine::notifications
