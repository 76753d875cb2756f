/*
 * Scrolls the shop to a configured position and completes from the scroll's callback, or at once
 * when there is no screen.
 */
#include "screens/tutorial/tasks/catalogue/ShopScrollNormalizedPositionTask.h"

#include "screens/shop/ShopUIProvider.h"
#include "platform/engine/Debug.h"

bool ShopScrollNormalizedPositionTask::Scroll(bool replay) {
  ::Core::Shop::ShopScreen* screen = ::Core::Shop::ShopUIProvider::shopScreen.Get();
  if (screen == nullptr) {
    engine::Debug::LogError(std::string("Something wrong: ShopScrollNormalizedPositionTask") + (replay ? " (replay)" : "") +
                            ": the shop screen does not exist; nothing is scrolled.");
    return false;
  }
  // The callback holds a Ref, not this, so a task gone by then is skipped.
  engine::Ref<ShopScrollNormalizedPositionTask> self = this;
  screen->ScrollToNormalizedPosition(normalizedPosition, duration, [self] {
    if (ShopScrollNormalizedPositionTask* task = self.Get()) task->OnComplete(task);
  });
  return true;
}

void ShopScrollNormalizedPositionTask::StartTask() {
  // False means no callback was handed over, so completion is raised here or the chain would wait
  // forever.
  if (!Scroll(false)) OnComplete(this);
}

void ShopScrollNormalizedPositionTask::CompleteTask() {}

void ShopScrollNormalizedPositionTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Scroll(true);
}

void ShopScrollNormalizedPositionTask::ManualOnDestroy() {}
