#include "screens/tutorial/tasks/catalogue/WaitInventoryShowTask.h"

#include "meta/inventory/ui/InventoryUIProvider.h"

namespace Core::TaskSystem::Tasks {

void WaitInventoryShowTask::StartTask() {
  // The state may hold already: then the task is done before StartTask returns.
  if (static_cast<bool>(::Core::InventorySystem::Inventory::UI::InventoryUIProvider::inventoryScreen)) {
    OnComplete(this);
    return;
  }
  Listen();
}

void WaitInventoryShowTask::Listen() { waiting = ::Core::InventorySystem::Inventory::UI::InventoryUIProvider::OnInventoryShow.Subscribe([this](auto&&...) { OnEvent(); }); }

void WaitInventoryShowTask::OnEvent() {
  // Detach first: a listener of OnComplete may start the next task, which may raise this event.
  waiting.Reset();
  OnComplete(this);
}

void WaitInventoryShowTask::CompleteTask() { waiting.Reset(); }

void WaitInventoryShowTask::CompleteTaskImmediately() {
  if (useCompleteImmediately) Listen();
}

void WaitInventoryShowTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks
