/*
 * Completes once the saved level passes the inventory's remote threshold: at once if it already
 * does, otherwise on an OnAvailable event that finds it passed.
 */
#include "screens/tutorial/tasks/catalogue/WaitInventoryAvailableTask.h"

#include "meta/inventory/InventoryService.h"
#include "screens/tutorial/tasks/catalogue/TaskLevelTest.h"

namespace Core::TaskSystem::Tasks {

bool WaitInventoryAvailableTask::Holds() { return IsLevelReached(::Core::InventorySystem::Inventory::InventoryService::Remote().availableAfterLevel); }

void WaitInventoryAvailableTask::StartTask() {
  if (Holds()) {
    OnComplete(this);
    return;
  }
  waiting = ::Core::InventorySystem::Inventory::InventoryService::OnAvailable.Subscribe([this] { OnEvent(); });
}

void WaitInventoryAvailableTask::OnEvent() {
  // The event alone is not enough; the level is tested again and the subscription stays in place
  // if it is still too low.
  if (!Holds()) return;  // keeps waiting
  // Detached before completing, so a listener that raises the event again cannot complete this
  // task twice.
  waiting.Reset();
  OnComplete(this);
}

void WaitInventoryAvailableTask::CompleteTask() { waiting.Reset(); }

void WaitInventoryAvailableTask::CompleteTaskImmediately() {}

void WaitInventoryAvailableTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
