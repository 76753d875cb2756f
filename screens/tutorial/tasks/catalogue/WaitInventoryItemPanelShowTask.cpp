#include "screens/tutorial/tasks/catalogue/WaitInventoryItemPanelShowTask.h"

#include "meta/inventory/ui/InventoryUIProvider.h"

void WaitInventoryItemPanelShowTask::StartTask() {
  // The state may hold already: then the task is done before StartTask returns.
  if (static_cast<bool>(::Core::InventorySystem::Inventory::UI::InventoryUIProvider::itemPanel)) {
    OnComplete(this);
    return;
  }
  Listen();
}

void WaitInventoryItemPanelShowTask::Listen() { waiting = ::Core::InventorySystem::Inventory::UI::InventoryUIProvider::OnItemPanelShow.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitInventoryItemPanelShowTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitInventoryItemPanelShowTask::CompleteTask() { waiting.Reset(); }

void WaitInventoryItemPanelShowTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen();
}

void WaitInventoryItemPanelShowTask::ManualOnDestroy() { waiting.Reset(); }
