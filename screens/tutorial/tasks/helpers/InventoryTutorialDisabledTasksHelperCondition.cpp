/*
 * Holds when the inventory service's remote isTutorialEnabled is false; the flag is read again at
 * each call.
 */
#include "screens/tutorial/tasks/helpers/InventoryTutorialDisabledTasksHelperCondition.h"

#include "meta/inventory/InventoryService.h"

namespace Core::TaskSystem::Tasks {

bool InventoryTutorialDisabledTasksHelperCondition::IsComplete() { return !Core::InventorySystem::Inventory::InventoryService::Remote().isTutorialEnabled; }

}  // namespace Core::TaskSystem::Tasks
