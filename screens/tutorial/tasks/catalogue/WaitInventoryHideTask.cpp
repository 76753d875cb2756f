#include "screens/tutorial/tasks/catalogue/WaitInventoryHideTask.h"

#include "meta/inventory/ui/InventoryUIProvider.h"

namespace Core::TaskSystem::Tasks {

void WaitInventoryHideTask::StartTask() {
  // The state may hold already: then the task is done before StartTask returns.
  if (!::Core::InventorySystem::Inventory::UI::InventoryUIProvider::inventoryScreen) {
    OnComplete(this);
    return;
  }
  Listen();
}

void WaitInventoryHideTask::Listen() { waiting = ::Core::InventorySystem::Inventory::UI::InventoryUIProvider::OnInventoryHide.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitInventoryHideTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitInventoryHideTask::CompleteTask() { waiting.Reset(); }

void WaitInventoryHideTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen();
}

void WaitInventoryHideTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
