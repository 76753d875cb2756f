/*
 * Opens the inventory unlock pop-up through its provider, both on a normal start and on a flagged
 * replay.
 */
#include "screens/tutorial/tasks/catalogue/InventoryShowUnlockScreenTask.h"

#include "meta/inventory/ui/InventoryUIProvider.h"

void InventoryShowUnlockScreenTask::StartTask() {
  Act(false);
  OnComplete(this);
}

void InventoryShowUnlockScreenTask::Act(bool replay) {
  (void)replay;
  ::Core::InventorySystem::Inventory::UI::InventoryUIProvider::ShowInventoryUnlock();
}

void InventoryShowUnlockScreenTask::CompleteTask() {}

void InventoryShowUnlockScreenTask::CompleteTaskImmediately() {
  // OnComplete is not raised here, since the controller itself counts replayed tasks as complete.
  if (useCompleteImmediately) Act(true);
}

void InventoryShowUnlockScreenTask::ManualOnDestroy() {}
