#include "screens/tutorial/tasks/catalogue/WaitShopUnlockTask.h"

#include "screens/shop/ShopUIProvider.h"

namespace Core::TaskSystem::Tasks {

void WaitShopUnlockTask::StartTask() {
  // The state may hold already: then the task is done before StartTask returns.
  if (!::Core::Shop::ShopUIProvider::shopUnlockScreen) {
    OnComplete(this);
    return;
  }
  Listen();
}

void WaitShopUnlockTask::Listen() { waiting = ::Core::Shop::ShopUIProvider::OnShopUnlocked.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitShopUnlockTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitShopUnlockTask::CompleteTask() { waiting.Reset(); }

void WaitShopUnlockTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen();
}

void WaitShopUnlockTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
