/*
 * Looks the type up on each call; it is not a field of the saved item.
 */
#include "meta/inventory/InventoryItem.h"

#include "meta/inventory/InventoryService.h"

namespace Core::InventorySystem::Inventory {

InventoryItemType InventoryItem::itemType() const {
  const InventoryItemData* data = InventoryService::GetItemData(uniqueID);
  return data ? data->type : InventoryItemType::None;
}

}  // namespace Core::InventorySystem::Inventory
