#include "screens/tutorial/tasks/catalogue/WaitInventoryUnlockTask.h"

#include "meta/inventory/ui/InventoryUIProvider.h"

namespace Core::TaskSystem::Tasks {

void WaitInventoryUnlockTask::StartTask() { Listen(); }

void WaitInventoryUnlockTask::Listen() { waiting = ::Core::InventorySystem::Inventory::UI::InventoryUIProvider::OnInventoryUnlocked.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitInventoryUnlockTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitInventoryUnlockTask::CompleteTask() { waiting.Reset(); }

void WaitInventoryUnlockTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen();
}

void WaitInventoryUnlockTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
