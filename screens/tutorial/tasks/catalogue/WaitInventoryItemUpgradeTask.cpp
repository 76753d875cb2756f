#include "screens/tutorial/tasks/catalogue/WaitInventoryItemUpgradeTask.h"

#include "meta/inventory/InventoryService.h"

void WaitInventoryItemUpgradeTask::StartTask() { Listen(); }

void WaitInventoryItemUpgradeTask::Listen() { waiting = ::Core::InventorySystem::Inventory::InventoryService::OnItemUpgraded.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitInventoryItemUpgradeTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitInventoryItemUpgradeTask::CompleteTask() { waiting.Reset(); }

void WaitInventoryItemUpgradeTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen();
}

void WaitInventoryItemUpgradeTask::ManualOnDestroy() { waiting.Reset(); }
