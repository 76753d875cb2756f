#include "screens/tutorial/tasks/catalogue/WaitInventoryMergeCompleteTask.h"

#include "meta/inventory/ui/InventoryUIProvider.h"

void WaitInventoryMergeCompleteTask::StartTask() { Listen(); }

void WaitInventoryMergeCompleteTask::Listen() { waiting = ::Core::InventorySystem::Inventory::UI::InventoryUIProvider::OnMergeCompleted.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitInventoryMergeCompleteTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitInventoryMergeCompleteTask::CompleteTask() { waiting.Reset(); }

void WaitInventoryMergeCompleteTask::CompleteTaskImmediately() {}

void WaitInventoryMergeCompleteTask::ManualOnDestroy() { waiting.Reset(); }
