/*
 * Gathers the items flagged as new and unmarks them in one call.
 */
#include "meta/inventory/ui/InventoryNewItemsIndicationDisabler.h"

#include "meta/inventory/InventoryService.h"

namespace Core::Inventory {

using Core::InventorySystem::Inventory::InventoryItem;
using Core::InventorySystem::Inventory::InventoryService;

void InventoryNewItemsIndicationDisabler::DisableNewItemsIndication() {
  if (InventoryService::PersistentData() == nullptr) return;  // no inventory in this run
  std::vector<InventoryItem> marked;
  // The items are copied out first, so the stored list is not being walked while UnmarkNewItems
  // runs.
  for (const InventoryItem& item : InventoryService::GetAllItems())
    if (item.isNew) marked.push_back(item);
  InventoryService::UnmarkNewItems(marked);
}

}  // namespace Core::Inventory
