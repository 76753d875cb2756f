#include "screens/tutorial/tasks/catalogue/WaitInventoryItemEquipTask.h"

#include "meta/inventory/InventoryService.h"

void WaitInventoryItemEquipTask::StartTask() { Listen(); }

void WaitInventoryItemEquipTask::Listen() { waiting = ::Core::InventorySystem::Inventory::InventoryService::OnItemEquipped.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitInventoryItemEquipTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitInventoryItemEquipTask::CompleteTask() { waiting.Reset(); }

void WaitInventoryItemEquipTask::CompleteTaskImmediately() {}

void WaitInventoryItemEquipTask::ManualOnDestroy() { waiting.Reset(); }
