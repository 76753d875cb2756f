#include "screens/tutorial/tasks/catalogue/WaitInventoryItemMergeTask.h"

#include "meta/inventory/InventoryService.h"

namespace Core::TaskSystem::Tasks {

void WaitInventoryItemMergeTask::StartTask() { Listen(); }

void WaitInventoryItemMergeTask::Listen() { waiting = ::Core::InventorySystem::Inventory::InventoryService::OnItemMerged.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitInventoryItemMergeTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitInventoryItemMergeTask::CompleteTask() { waiting.Reset(); }

void WaitInventoryItemMergeTask::CompleteTaskImmediately() {}

void WaitInventoryItemMergeTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
