#include "platform/notifications/NotificationsLibrary.h"

#include "platform/engine/Libraries.h"
#include "platform/engine/World.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/store/StoreLibrary.h"

namespace engine::notifications {

void NotificationsLibrary::Register() {
  engine::store::StoreLibrary::Register();
  if (!engine::Libraries::FirstRegistration("notifications")) return;
  // No reset handler: the device keeps its notifications when the game restarts (a world reset).
  World::AddHook(FramePhase::Input, 1300, [] { LocalNotifications::Tick(); });
}

}  // namespace engine::notifications
