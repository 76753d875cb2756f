#include "screens/tutorial/tasks/catalogue/InventoryCheckAnyItemTask.h"

#include "meta/inventory/InventoryService.h"

void InventoryCheckAnyItemTask::StartTask() {
  Act(false);
  OnComplete(this);
}

void InventoryCheckAnyItemTask::Act(bool replay) {
  (void)replay;
  if (::Core::InventorySystem::Inventory::InventoryService::GetAllItems().empty())
    ::Core::InventorySystem::Inventory::InventoryService::AddRandomItems(::Core::InventorySystem::Inventory::InventoryRarity::Common, 1);
}

void InventoryCheckAnyItemTask::CompleteTask() {}

void InventoryCheckAnyItemTask::CompleteTaskImmediately() {
}

void InventoryCheckAnyItemTask::ManualOnDestroy() {}
