#include "screens/tutorial/tasks/catalogue/WaitInventoryItemPanelHideTask.h"

#include "meta/inventory/ui/InventoryUIProvider.h"

namespace Core::TaskSystem::Tasks {

void WaitInventoryItemPanelHideTask::StartTask() {
  // The state may hold already: then the task is done before StartTask returns.
  if (!::Core::InventorySystem::Inventory::UI::InventoryUIProvider::itemPanel) {
    OnComplete(this);
    return;
  }
  Listen();
}

void WaitInventoryItemPanelHideTask::Listen() { waiting = ::Core::InventorySystem::Inventory::UI::InventoryUIProvider::OnItemPanelHide.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitInventoryItemPanelHideTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitInventoryItemPanelHideTask::CompleteTask() { waiting.Reset(); }

void WaitInventoryItemPanelHideTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen();
}

void WaitInventoryItemPanelHideTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
