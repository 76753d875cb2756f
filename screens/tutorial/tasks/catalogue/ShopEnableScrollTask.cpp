/*
 * Applies the configured scroll setting to the shop screen, on start or on a flagged replay, and a
 * start completes at once.
 */
#include "screens/tutorial/tasks/catalogue/ShopEnableScrollTask.h"

#include "screens/shop/ShopUIProvider.h"
#include "platform/engine/Debug.h"

namespace Core::TaskSystem::Tasks {

void ShopEnableScrollTask::StartTask() {
  Act(false);
  OnComplete(this);
}

void ShopEnableScrollTask::Act(bool replay) {
  ::Core::Shop::ShopScreen* screen = ::Core::Shop::ShopUIProvider::shopScreen.Get();
  // A missing screen is only logged; StartTask still raises OnComplete afterwards, so the chain
  // moves on.
  if (screen == nullptr) {
    engine::Debug::LogError(std::string("Something wrong: ShopEnableScrollTask") + (replay ? " (replay)" : "") +
                            ": the shop screen does not exist; the scroll is left as it is.");
    return;
  }
  screen->EnableScroll(isScrollEnabled);
}

void ShopEnableScrollTask::CompleteTask() {}

void ShopEnableScrollTask::CompleteTaskImmediately() {
  // Repeated on resume so that the screen gets the setting again.
  if (useCompleteImmediately) Act(true);
}

void ShopEnableScrollTask::ManualOnDestroy() {}

}  // namespace Core::TaskSystem::Tasks
