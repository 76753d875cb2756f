#include "screens/tutorial/tasks/catalogue/WaitLootboxScreenHideTask.h"

#include "screens/shop/ShopUIProvider.h"

void WaitLootboxScreenHideTask::StartTask() {
  // The state may hold already: then the task is done before StartTask returns.
  if (!::Core::Shop::ShopUIProvider::lootboxScreen) {
    OnComplete(this);
    return;
  }
  Listen();
}

void WaitLootboxScreenHideTask::Listen() { waiting = ::Core::Shop::ShopUIProvider::OnLootboxHide.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitLootboxScreenHideTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitLootboxScreenHideTask::CompleteTask() { waiting.Reset(); }

void WaitLootboxScreenHideTask::CompleteTaskImmediately() {}

void WaitLootboxScreenHideTask::ManualOnDestroy() { waiting.Reset(); }
